/*
 * Seeds a test database with parties, contracts and brokerage rates, runs brokerage pricing on it
 * and reads the results back. A test normally adds its settings and slabs first, writes trades and
 * keeps the returned serials, then prices them through recalc or priceAsImported. The serial is
 * the key by which the readers find a trade again. The helpers write to the same NSE exchange and
 * share the session and database of the base class, so rows from one call stay visible to the
 * next.
 */
#pragma once

#include "TestDatabase.h"
#include "brokerage/ImportBrokerage.h"
#include "brokerage/Recalculation.h"
#include "brokerage/WorkTables.h"
#include "trades/TradeScope.h"

namespace velto::test {

// A company with NSE clients, their exchange settings, two contracts, and
// helpers that write trades and slabs and read a trade's brokerage back.
class BrokerageFixture : public DatabaseTest {
protected:
    static inline const QDate kDay{2024, 4, 15};
    static inline const QDate kNextDay{2024, 4, 16};
    static inline const QString kUsdInr = QStringLiteral("FUTCURUSDINR26APR2024");
    static inline const QString kEurInr = QStringLiteral("FUTCUREURINR26APR2024");

    BrokerageFixture() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        // The exchange's COMCMID is set to OWN, and OWN is also inserted as a party below, so a
        // test can write trades for that code as well as for ordinary clients.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'OWN' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
        for (const char* code : {"C1", "C2", "C3", "OWN"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)}});
        contract(kUsdInr, "USDINR", 1000);
        contract(kEurInr, "EURINR", 1000);
    }

    // The lot is a QVariant, so a caller can pass an empty one and leave MKTLOT null. The expiry
    // date is not set here; onScheme fills it in.
    void contract(const QString& name, const char* symbol, QVariant lot, const char* instrument = "FUTCUR") {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"},
                                     {"CONTNAME", name},
                                     {"INSTRUMENT_TYPE", QString::fromLatin1(instrument)},
                                     {"SYMBOL", QString::fromLatin1(symbol)},
                                     {"MKTLOT", lot}});
    }

    // `clients` on `scheme` from long before the day, every client's charge
    // on it `amount`, on contracts the lot scheme finds current.
    void onScheme(const QStringList& clients, const char* scheme, double amount) {
        // This update and the next have no WHERE clause, so they change every party and contract
        // present at the time of the call. A contract added after onScheme keeps a null
        // EXPIRYDATE, so add contracts first.
        db().execute(QStringLiteral("UPDATE %1 SET INTERNET_INTRODATE_FO = ?").arg(table(tables::CUPARTYMST)),
                     {QDate(2020, 1, 1)});
        db().execute(QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?").arg(table(tables::CUCONTRACTS)),
                     {QDate(2024, 4, 26)});
        for (const QString& client : clients)
            insert(tables::SCHEMEMST, {{"CLIENTCD", client},
                                       {"SCHEME", scheme},
                                       {"DATEFR", QDate(2000, 1, 1)},
                                       {"DATETO", QDate(2050, 12, 31)}});
        // One rate row under the code ZZZZZZ serves the whole scheme, however many clients are
        // listed. A second call with the same scheme adds another such row for the same dates
        // instead of replacing the first.
        insert(tables::FIXBROKMAST, {{"CLIENTCD", "ZZZZZZ"},
                                     {"BROKTYPE", scheme},
                                     {"FIXAMT", amount},
                                     {"CALC_TYPE", "Value"},
                                     {"CATG", "Lower"},
                                     {"DATEFR", QDate(2000, 1, 1)},
                                     {"DATETO", QDate(2050, 12, 31)}});
    }
    // The call-and-trade terminal T1, charging `amount` an order.
    void callTradeTerminal(double amount) {
        // The range covers the whole of 2024, so both kDay and kNextDay fall inside it. A trade
        // refers to this terminal by carrying "T1" in its ctclId, which is empty by default.
        insert(tables::CALL_TRADE_MST, {{"EXCHANGE", "NSE"},
                                        {"CTCLID", "T1"},
                                        {"SLBFROM", QDate(2024, 1, 1)},
                                        {"SLBTO", QDate(2024, 12, 31)},
                                        {"AMT", amount}});
    }

    // Without the last argument BROKUPTODECIMAL is stored as null, which is different from asking
    // for 0 decimals.
    void settings(const QString& client, const QString& method, QVariant decimals = {}) {
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", client}, {"EXCHANGE", "NSE"}, {"BROKERAGEMETHOD", method}, {"BROKUPTODECIMAL", decimals}});
    }

    // The defaults describe one trade that matches the constructor's data: client C1, the USDINR
    // contract and a quantity of 1000, equal to that contract's lot. Contract, symbol and
    // instrument are stored independently, so a test that switches to kEurInr must change the
    // symbol as well. The QVariant fields stay null unless set.
    struct Trade {
        QString client = QStringLiteral("C1");
        qint64 qty = 1000;
        double price = 83.25;
        QDate date = kDay;
        QString contract = kUsdInr;
        QString symbol = QStringLiteral("USDINR");
        QString instrument = QStringLiteral("FUTCUR");
        QVariant status{}, posted{}, refPrice{}, strike{}, unit{}, orderNo{}, ctclId{};
        double multiplier = 1;
    };

    // Writes a trade as the import leaves it (stale brokerage of an earlier
    // run on it); returns its serial.
    qint64 trade(const Trade& t) {
        // Serials come from the schema's sequence, as the import's do: a
        // split's remainder is newer than every trade before it.
        const qint64 serial = db().nextVal(owner(), QStringLiteral("SYSDBSEQUENCE"));
        // The brokerage columns start with recognisable values: 9.99, 0.99, a net price of 1.5 and
        // "X". A trade that pricing passes over still shows them, and one that it prices must lose
        // them.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", serial},         {"TRADENO", serial},
                                   {"TRADE_DATE", t.date},       {"EXCHANGE", "NSE"},
                                   {"CLIENTCODE", t.client},     {"SECURITYNAME", t.contract},
                                   {"SYMBOL", t.symbol},         {"INSTRUMENT_TYPE", t.instrument},
                                   {"OPTIONTYPE", "FF"},         {"STRIKEPRICE", t.strike},
                                   {"TRADEPRICE", t.price},      {"NETPRICE", 1.5},
                                   {"TRN_QTY", t.qty},           {"UNIT", t.unit},
                                   {"MULTIPLIER", t.multiplier}, {"REF_PRICE", t.refPrice},
                                   {"ORDERNO", t.orderNo},       {"CTCLID", t.ctclId},
                                   {"TRADESTATUS", t.status},    {"POSTINGFLAG", t.posted},
                                   {"TRN_BROK", 9.99},           {"BROKROUND", 0.99},
                                   {"BROKRECAL", "X"},           {"BROKFLAG", "SD"}});
        return serial;
    }

    // With its defaults a row covers C1's FUTCUR trades from 2000 to 2050 with no symbol given.
    // The rate fields default to null, not 0, so a test must set those it relies on.
    struct SlabRow {
        QString owner = QStringLiteral("C1");
        QString type = QStringLiteral("NN");
        QString instrument = QStringLiteral("FUTCUR");
        QVariant symbol{};
        QVariant basis = QStringLiteral("Value");
        QVariant fixedBrok{}, fixMin{}, optionExpiry{}, fixedBrokSale{}, shareRate{}, fixBrokNew{}, fixMinNew{};
        QDate from{2000, 1, 1}, to{2050, 12, 31};
    };
    void slab(const SlabRow& r) {
        insert(tables::CUBROKSLAB, {{"EXCHANGE", "NSE"},
                                    {"SLB_CLIENTCD", r.owner},
                                    {"SLBFROM", r.from},
                                    {"SLBTO", r.to},
                                    {"SLB_BROKTYPE", r.type},
                                    {"SLB_INSTRUMENT", r.instrument},
                                    {"SLB_SYMBOL", r.symbol},
                                    {"BROKTYPE", r.basis},
                                    {"FIXEDBROK", r.fixedBrok},
                                    {"FIXMIN", r.fixMin},
                                    {"OPTIONEXPIRY", r.optionExpiry},
                                    {"FIXEDBROKSALE", r.fixedBrokSale},
                                    {"SHARERATE", r.shareRate},
                                    {"FIXBROK_NEW", r.fixBrokNew},
                                    {"FIXMIN_NEW", r.fixMinNew}});
    }

    // "TRN_BROK|BROKROUND|NETPRICE|BROKRECAL" of a trade, numbers as doubles.
    struct Priced {
        double brok, round, net;
        QString recal;
        QVariant roundRaw;
    };
    // The row is dereferenced without a check, so the serial must belong to an existing trade.
    // BROKROUND is returned twice: as a number for arithmetic, and raw so that a test can tell
    // null from 0.
    Priced priced(qint64 serial) {
        const auto row = db().queryRow(QStringLiteral("SELECT TRN_BROK, BROKROUND, NETPRICE, BROKRECAL FROM %1 WHERE "
                                                      "TRN_SLNO = ?")
                                           .arg(table(tables::CUTRNMAST)),
                                       {serial});
        return {row->number(0), row->number(1), row->number(2), row->text(3), row->value(1)};
    }
    // Returns the six columns as one string, for comparing a whole result at once. A serial that
    // matches no row gives an empty string.
    QString brokerageOf(qint64 serial) {
        return rows(QStringLiteral("SELECT TRN_BROK, BROKROUND, NETPRICE, BROKRECAL, BROKFLAG, UNIT FROM %1 WHERE "
                                   "TRN_SLNO = ?")
                        .arg(table(tables::CUTRNMAST)),
                    {serial})
            .value(0);
    }

    // Both ends default to kDay, so a call without arguments covers a single day. Passing only a
    // later "from" would leave "to" at kDay and turn the range round.
    brokerage::RecalcRequest range(QDate from = kDay, QDate to = kDay) const {
        brokerage::RecalcRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = from;
        r.to = to;
        r.newSystem1 = true;
        r.igmsg = true;
        return r;
    }
    brokerage::RecalcResult recalc(const brokerage::RecalcRequest& r) {
        return brokerage::BrokerageRecalculation(session, r);
    }
    // Prices the trades of these serials as an import prices its rows.
    void priceAsImported(const QList<qint64>& serials) {
        // Trade scope and work tables are prepared before the transaction opens, and the commit
        // comes last so that readers find the finished prices. The scope is built for NSE and kDay
        // whatever date the trades carry, so pass serials of trades left on the default date.
        trades::TradeScope::prepare(session);
        brokerage::prepareWorkTables(session);
        db::Transaction work(db());
        brokerage::CalcImportBrokerage(
            session, trades::TradeScope::rows(session, tables::CUTRNMAST, QStringLiteral("NSE"), kDay, serials));
        work.commit();
    }
};

}  // namespace velto::test
