/*
 * Each construction seeds the master rows, settings, fee rates and prices that a report reads,
 * then trade() adds the trades a single test needs before it runs its query on the session. The
 * PositionFixture part is built first, so the database is ready when the constructor here starts
 * inserting. Trades and prices are written from the same contract constants, which keeps their
 * names and strikes in agreement. The figures feed rows worked out by hand in the tests, so
 * changing a rate or price here changes expected results there.
 */
#pragma once

#include "PositionFixture.h"

// The position company with a commodity desk: MCX (the member's own code
// OWN) and NCDEX (no own code), the clients' settings there, fee rows, the
// currency-style and the commodity closing prices of the day, and the
// commodity trades a test adds.
namespace velto::test {

struct CoContract {
    const char* name;
    const char* instrument;
    const char* symbol;
    double strike;
    const char* optionType;
    double multiplier;
};
// All the contracts below share this expiry, and their names spell the same date, so the two must
// change together.
const QDate kCoExpiry(2024, 4, 5);
const CoContract kGoldFut{"FUTCOMGOLD05APR2024", "FUTCOM", "GOLD", 0, "FF", 1};
// Both calls carry one contract name, so only the strike tells them apart: 60000 closes at 800 and
// 61000 at 300.
const CoContract kGoldCe60{"OPTFUTGOLD05APR2024", "OPTFUT", "GOLD", 60000, "CE", 1};
const CoContract kGoldCe61{"OPTFUTGOLD05APR2024", "OPTFUT", "GOLD", 61000, "CE", 1};
// The multiplier scales the price but not the brokerage: one bought at 71500 with a brokerage of 4
// is expected as 71500 * 10 + 4 = 715004.
const CoContract kSilver{"FUTCOMSILVER05APR2024", "FUTCOM", "SILVER", 0, "FF", 10};
const CoContract kCastor{"FUTCOMCASTOR05APR2024", "FUTCOM", "CASTOR", 0, "FF", 1};

// Tests fill this by position, so a new field belongs at the end with a default; moving one would
// shift the values of existing trades.
struct CoTrade {
    const char* client;
    CoContract contract;
    double qty;  // bought positive
    double price;
    QVariant brok = 0.0;  // an invalid one is stored empty
    QDate day = kDay;
    const char* status = "11";
    const char* exchange = "MCX";
    const char* remark = nullptr;
};

class CommodityPositionFixture : public PositionFixture {
public:
    // Stores one row per call under a fresh serial number. The net price equals the trade price,
    // so brokerage reaches a report through TRN_BROK alone. A strike of 0 is stored empty, just as
    // the closing prices store it.
    void trade(const CoTrade& t) {
        insert(tables::COTRNMAST, {{"TRN_SLNO", ++slno_},
                                   {"TRADE_DATE", t.day},
                                   {"INSTRUMENT_TYPE", t.contract.instrument},
                                   {"SYMBOL", t.contract.symbol},
                                   {"EXPIRYDATE", kCoExpiry},
                                   {"STRIKEPRICE", t.contract.strike ? QVariant(t.contract.strike) : QVariant()},
                                   {"OPTIONTYPE", t.contract.optionType},
                                   {"SECURITYNAME", t.contract.name},
                                   {"TRADEPRICE", t.price},
                                   {"NETPRICE", t.price},
                                   {"TRN_QTY", t.qty},
                                   {"MULTIPLIER", t.contract.multiplier},
                                   {"USERID", "D1"},
                                   {"CLIENTCODE", t.client},
                                   {"EXCHANGE", t.exchange},
                                   {"TRADESTATUS", t.status},
                                   {"TRN_BROK", t.brok},
                                   {"REMARK", t.remark ? QVariant(t.remark) : QVariant()}});
    }

protected:
    CommodityPositionFixture() {
        // Clears both exchanges before the inserts, so that each ends up with exactly one row.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE IN ('MCX', 'NCDEX')").arg(table(tables::CUPARA)));
        // The new tax rate starts on kDay itself: a brokerage of 10 on kBefore is taxed 12 per
        // cent, 1.20, while 5 on kDay is taxed 18 per cent, 0.90. Stamp duty is a percentage of
        // turnover: 180200 gives 36.04.
        insert(tables::CUPARA, {{"EXCHANGE", "MCX"},
                                {"COMPANY", "Kaveri Commodities"},
                                {"ADD1", "Fort"},
                                {"ADD3", "Mumbai"},
                                {"PHNOS", "022 1234"},
                                {"COMCMID", "OWN"},
                                {"STAXPER", 18},
                                {"STAXPER_OLD", 12},
                                {"NEWSTAXDATE", kDay},
                                {"STAMPDUTYPER", 0.02},
                                {"STAXCD", "STAX"},
                                {"NSETAXCD", "NSETAX"}});
        insert(tables::CUPARA,
               {{"EXCHANGE", "NCDEX"}, {"COMPANY", "Kaveri Commodities"}, {"STAXPER", 18}, {"STAXPER_OLD", 12}});
        for (const char* code : {"C4", "OWN"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Name %1").arg(code)}});
        // C3 has no settings at MCX: his trades there do not count.
        const auto settings = [&](const char* exchange, const char* code, QVariant brokerage, QVariant tax,
                                  QVariant fee, QVariant stamp) {
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code},
                                              {"EXCHANGE", exchange},
                                              {"BROKERAGEMETHOD", brokerage},
                                              {"STAXMETHOD", tax},
                                              {"TRANSACTIONFEEAPPLIED", fee},
                                              {"STAMPDUTYAPPLIED", stamp}});
        };
        settings("MCX", "C1", "Charge", "Charge", "C", "C");
        settings("MCX", "C2", "Pay", "Pay", "P", "P");
        // With the other methods empty, C4 is still expected to pay tax (1.44 on a brokerage of
        // 8), but no stamp duty or transaction fee.
        settings("MCX", "C4", "Charge", QVariant(), QVariant(), QVariant());
        settings("MCX", "OWN", "Charge", "Charge", QVariant(), QVariant());
        settings("NCDEX", "OWN", "Charge", "Charge", QVariant(), QVariant());
        // The exchange's default rate, and C1's own: the latest valid row
        // with a rate serves.
        const QDate open(2050, 12, 31);
        // C1's zero row is the latest but is passed over for 5.0, so a turnover of 180200 gives
        // 9010. C2 has no row of his own and takes 2.0: 60000 gives 1200, negative because he is a
        // "Pay" client.
        for (const auto& [client, from, fee] :
             std::vector<std::tuple<QVariant, QDate, double>>{{QVariant(), QDate(2024, 1, 1), 2.0},
                                                              {"C1", QDate(2024, 1, 1), 4.0},
                                                              {"C1", QDate(2024, 3, 1), 5.0},
                                                              {"C1", QDate(2024, 3, 10), 0.0}})
            insert(tables::MARGINTABLE, {{"EXCHANGE", "MCX"},
                                         {"CLIENTCODE", client},
                                         {"DATEFROM", from},
                                         {"DATETO", open},
                                         {"TRANSACTION_FEE_PERLAKH", fee}});
        // Prices are stored for MCX on kDay only. The castor contract has none, so its expected
        // close is 0 and its whole cost of 5000 shows as a loss.
        const auto price = [&](const schema::Table& prices, const CoContract& c, double close, QVariant type) {
            insert(prices, {{"WDATE", kDay},
                            {"CONTNAME", c.name},
                            {"CLOSPRICE", close},
                            {"EXCHANGE", "MCX"},
                            {"OPTIONTYPE", type},
                            {"STRIKEPRICE", c.strike ? QVariant(c.strike) : QVariant()}});
        };
        // Older currency-style price files leave a future's type empty.
        price(tables::CUDAILYPRICE, kGoldFut, 60500, QVariant());
        price(tables::CUDAILYPRICE, kGoldCe60, 800, "CE");
        price(tables::CUDAILYPRICE, kGoldCe61, 300, "CE");
        price(tables::CUDAILYPRICE, kSilver, 72000, "FF");
        // Deliberately 100 below the future's price in the other table, so an expected 60400 or
        // 60500 shows which table a row was priced from.
        price(tables::CODAILYPRICE, kGoldFut, 60400, "FF");
        price(tables::CODAILYPRICE, kGoldCe60, 800, "CE");
        price(tables::CODAILYPRICE, kSilver, 72000, "FF");
        session.currentExchange = QStringLiteral("MCX");
        session.exchanges = {"MCX", "NCDEX"};
    }

private:
    // Incremented before use, so a test's first trade is number 1001.
    qint64 slno_ = 1000;
};

}  // namespace velto::test
