/*
 * Checks how OpenCont adds to the contract master the contracts that trades name and the master
 * lacks. Each test puts trades in the day's table or the trade book inside a transaction, hands
 * OpenCont a scope over them, and checks the outcome against the master's rows, which contracts()
 * writes as text. The scope decides which trades count, the symbol decides lot and multiplier, and
 * an unknown pair stops the whole call.
 */
#include "TradeFixture.h"

#include "trades/MissingContracts.h"

namespace velto::test {
namespace {

class MissingContractsTest : public TradeFixture {
protected:
    // Contract, lot and multiplier of the contracts the master holds for `exchange`.
    QStringList contracts(const QString& exchange = QStringLiteral("NSE")) {
        // Sorted by name, so whole lists can be compared. The words strike and type appear just
        // for columns that are not null: a plain future reads FUTCURUSDINR28MAR2012 1000 1
        // FUTCUR/USDINR/28-03-2012.
        QStringList out;
        db::Query q = db().query(QStringLiteral("SELECT CONTNAME, MKTLOT, COMULTIPLIER, STRIKEPRICE, OPTIONTYPE, "
                                                "INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE FROM %1 WHERE EXCHANGE = ? "
                                                "AND CONTNAME IS NOT NULL ORDER BY CONTNAME")
                                     .arg(table(tables::CUCONTRACTS)),
                                 {exchange});
        while (q.next())
            out << QStringLiteral("%1 %2 %3%4%5 %6/%7/%8")
                       .arg(q.text(0))
                       .arg(q.number(1))
                       .arg(q.number(2))
                       .arg(q.isNull(3) ? QString() : QStringLiteral(" strike"),
                            q.isNull(4) ? QString() : QStringLiteral(" type"), q.text(5), q.text(6),
                            q.date(7).toString(QStringLiteral("dd-MM-yyyy")));
        return out;
    }
    void stageContract(const QString& day, const char* type, const char* symbol, QVariantMap more = {}) {
        // insert() replaces a key already in the map, so a type, symbol or name passed in more is
        // overwritten. The name always ends in 28MAR2012, so another expiry in more would disagree
        // with it.
        more.insert(QStringLiteral("INSTRUMENT_TYPE"), QString::fromLatin1(type));
        more.insert(QStringLiteral("SYMBOL"), QString::fromLatin1(symbol));
        more.insert(QStringLiteral("SECURITYNAME"),
                    QString::fromLatin1(type) + QLatin1String(symbol) + QStringLiteral("28MAR2012"));
        stage(day, more);
    }
};

TEST_F(MissingContractsTest, LotsAndMultipliersFollowThePairsFirstThreeLetters) {
    const QString day = prepareDay();
    db::Transaction work(db());
    for (const char* symbol : {"USDINR", "EURINR", "GBPINR", "JPYINR", "EURUSD", "GBPUSD", "USDJPY"})
        stageContract(day, "FUTCUR", symbol);
    stageContract(day, "FUTIRD", "10YGS7");  // an interest-rate future: the exchanges' 2000 bonds
    stageContract(day, "FUTCUR", "USDINR");  // the same contract again adds one row
    stageContract(day, "OPTCUR", "USDINR", {{"STRIKEPRICE", 45.5}, {"OPTIONTYPE", "CE"}});
    // Ten staged rows give 9: eight different futures and one option, as the second USDINR future
    // adds nothing. JPYINR gets 100000 and 0.01, while USDJPY, which starts with USD, gets 1000
    // and 1.
    EXPECT_EQ(trades::OpenCont(session, scopeOf(day)), 9);
    EXPECT_EQ(contracts(), (QStringList{
                               "FUTCUREURINR28MAR2012 1000 1 FUTCUR/EURINR/28-03-2012",
                               "FUTCUREURUSD28MAR2012 1000 1 FUTCUR/EURUSD/28-03-2012",
                               "FUTCURGBPINR28MAR2012 1000 1 FUTCUR/GBPINR/28-03-2012",
                               "FUTCURGBPUSD28MAR2012 1000 1 FUTCUR/GBPUSD/28-03-2012",
                               "FUTCURJPYINR28MAR2012 100000 0.01 FUTCUR/JPYINR/28-03-2012",
                               "FUTCURUSDINR28MAR2012 1000 1 FUTCUR/USDINR/28-03-2012",
                               "FUTCURUSDJPY28MAR2012 1000 1 FUTCUR/USDJPY/28-03-2012",
                               "FUTIRD10YGS728MAR2012 2000 1 FUTIRD/10YGS7/28-03-2012",
                               // An option added here has neither strike nor option type.
                               "OPTCURUSDINR28MAR2012 1000 1 OPTCUR/USDINR/28-03-2012",
                           }));
    // The call finds its own additions in the master, so repeating it in the same transaction adds
    // nothing.
    EXPECT_EQ(trades::OpenCont(session, scopeOf(day)), 0);
}

// A symbol that is no pair whose lot is known (misread, garbled, or new) is
// never given a guessed lot: nothing is added, and the import fails naming it.
TEST_F(MissingContractsTest, AnUnknownPairAddsNothingAndIsNamed) {
    const QString day = prepareDay();
    // The first symbol begins with a known pair and the last differs from one only in case, so the
    // whole symbol must match exactly; a known first three letters are not enough.
    for (const char* symbol : {"USDINR\xC9\xC8", "XAUINR", "usdinr"}) {
        SCOPED_TRACE(symbol);
        db::Transaction work(db());
        // A sound contract goes in beside the bad one, to show that the failure keeps it out of
        // the master as well.
        stageContract(day, "FUTCUR", "USDINR");
        stageContract(day, "FUTCUR", symbol);
        try {
            trades::OpenCont(session, scopeOf(day));
            ADD_FAILURE() << "added with a guessed lot";
        } catch (const std::exception& e) {
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(
                text.contains(QStringLiteral("FUTCUR") + QString::fromLatin1(symbol) + QStringLiteral("28MAR2012")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("is no currency pair this program knows the lot of")));
        }
        EXPECT_TRUE(contracts().isEmpty());
    }
}

TEST_F(MissingContractsTest, AddsWhatTheExchangeLacksOfTheScopeAlone) {
    const QString day = prepareDay();
    db::Transaction work(db());
    contract(QStringLiteral("BSE"));  // another exchange's contract hides nothing
    // A contract of the exchange without a name hides nothing either (NOT IN would).
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"SYMBOL", "USDINR"}});
    stage(day, {});
    stageContract(day, "FUTCUR", "EURINR", {{"TRADE_DATE", kDay.addDays(1)}});
    stageContract(day, "FUTCUR", "GBPINR", {{"IMP_FLAG", "Y"}});
    stageContract(day, "FUTCUR", "JPYINR", {{"EXCHANGE", "BSE"}});
    // Of the four staged rows USDINR alone counts: EURINR is dated a day later, GBPINR is already
    // flagged, and JPYINR is another exchange's. In SQL, NOT IN over a list with a NULL is never
    // true, so with it the nameless contract would bring this to 0.
    EXPECT_EQ(trades::OpenCont(session, scopeOf(day)), 1);
    EXPECT_EQ(contracts(), QStringList{"FUTCURUSDINR28MAR2012 1000 1 FUTCUR/USDINR/28-03-2012"});
    EXPECT_EQ(count(tables::CUCONTRACTS, QStringLiteral("EXCHANGE = 'BSE'")), 1);
}

// The position file writes trade-book rows itself and names them.
TEST_F(MissingContractsTest, ARowSetScopeTakesTheNamedTradeBookRows) {
    prepareDay();
    db::Transaction work(db());
    for (const auto& [serial, symbol] : {std::pair{501, "USDINR"}, std::pair{502, "EURINR"}, std::pair{503, "GBPINR"}})
        insert(tables::CUTRNMAST, {{"TRN_SLNO", serial},
                                   {"TRADE_DATE", kDay},
                                   {"EXCHANGE", "NSE"},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", kExpiry},
                                   {"SECURITYNAME", QStringLiteral("OPTCUR") + QLatin1String(symbol) + "28MAR2012"},
                                   {"TRADESTATUS", "EX"}});
    // Row 502 is like the others but is not named, so EURINR must stay out. This test stages
    // nothing in the day's table; the contracts come from the trade book.
    const trades::TradeScope rows =
        trades::TradeScope::rows(session, tables::CUTRNMAST, QStringLiteral("NSE"), kDay, {501, 503});
    EXPECT_EQ(trades::OpenCont(session, rows), 2);
    EXPECT_EQ(contracts(), (QStringList{"OPTCURGBPINR28MAR2012 1000 1 OPTCUR/GBPINR/28-03-2012",
                                        "OPTCURUSDINR28MAR2012 1000 1 OPTCUR/USDINR/28-03-2012"}));
}

}  // namespace
}  // namespace velto::test
