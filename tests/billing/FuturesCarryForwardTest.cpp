/*
 * Checks the rows that the carry-forward step generates from a day's futures trades: BF and CF for
 * the daily run, CL for expiry, and the derived lot and reference-rate columns. A test enters
 * trades with deal() and prices with close(), takes a configured CarryForward from run(), and
 * calls one step of it inside a transaction. Generated rows take the opposite sign of the position
 * they carry or close. A position of zero gives no row and needs no price.
 */
#include "BillingTest.h"
#include "billing/FuturesCarryForward.h"
#include "billing/FuturesDataChecks.h"
#include "masters/ContractName.h"

using namespace velto;
using namespace velto::billing;

namespace {

// Both dates lie after the fixture's day, 5 January 2024, so neither contract is expiring. The
// names below must match what contractName() makes of these dates, because prices are looked up by
// name.
const QDate kNear{2024, 1, 29};
const QDate kFar{2024, 2, 27};
const QString kNearName = QStringLiteral("FUTCURUSDINR29JAN2024");
const QString kFarName = QStringLiteral("FUTCURUSDINR27FEB2024");

class FuturesCarryForwardTest : public test::BillingTest {
protected:
    // Preparation is done once per test, before any step that generates rows.
    FuturesCarryForwardTest() { CarryForward::prepare(session); }

    QDate yesterday = day.addDays(-1);

    // The contract name is built from symbol and expiry, so trades with equal values fall into one
    // position. C2 gets a dealing state that differs from his client state, which lets a test see
    // that the two are not mixed up on generated rows.
    void deal(const QDate& date, const QString& client, const QDate& expiry, double qty, double price,
              const QString& status = "11", const QString& symbol = "USDINR") {
        const QString name = masters::contractName(QStringLiteral("FUTCUR"), symbol, expiry);
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++slno_},
                                   {"TRADE_DATE", date},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SYMBOL", symbol},
                                   {"SECURITYNAME", name},
                                   {"EXPIRYDATE", expiry},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"NETPRICE", price},
                                   {"MULTIPLIER", 1},
                                   {"TRADESTATUS", status},
                                   {"CLIENT_STATECD", "27"},
                                   {"DEALING_STATECD", client == "C2" ? "29" : "27"}});
    }
    void close(const QString& contract, double price) {
        insert(tables::CUDAILYPRICE,
               {{"WDATE", day}, {"EXCHANGE", exchange}, {"CONTNAME", contract}, {"CLOSPRICE", price}});
    }
    // This only fills in the settings; the caller chooses the step to run. An empty client means
    // every client.
    CarryForward run(const QString& client = {}) {
        CarryForward cf;
        cf.tradeDate = day;
        cf.previousDay = yesterday;
        cf.exchange = exchange;
        cf.client = client;
        return cf;
    }
    // Generated rows of the day of `status`.
    QStringList generated(const QString& status) {
        // In these strings side 1 is a buy and 2 a sell. There is no filter on client, so a row
        // generated for someone outside the selection would show up in the comparison.
        return rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, BUYSELLIND, TRN_QTY, TRADEPRICE, "
                                   "OPTIONTYPE, BOOKTYPENAME, BROKTYPE, POSTINGFLAG, TRN_BROK FROM %1 "
                                   "WHERE TRADE_DATE = ? AND TRADESTATUS = ? ORDER BY CLIENTCODE, SECURITYNAME")
                        .arg(table(tables::CUTRNMAST)),
                    {day, status});
    }
    int slno_ = 0;
};

// Yesterday's CF of -3000 stands for a long position, so today starts with BF +3000 at 83.2 and
// ends with CF -3000 at 83.35.
TEST_F(FuturesCarryForwardTest, CarriedLongMarkedToTheDaysClose) {
    deal(yesterday, "C1", kFar, -3000, 83.2, "CF");
    close(kFarName, 83.35);
    const CarryForward cf = run();
    QList<int> lines;
    CarryForward traced = cf;
    // The progress callback records the line numbers reported by daily(); the test fixes both the
    // numbers and their order, 10 before 11.
    traced.progress = [&](int lineNo, const QString&) { lines << lineNo; };
    inTransaction([&] { traced.daily(session); });
    EXPECT_EQ(lines, QList<int>({10, 11}));

    EXPECT_EQ(generated("BF"), QStringList({"C1|" + kFarName + "|1|3000|83.2|FX|RL|V|Y|0"}));
    EXPECT_EQ(generated("CF"), QStringList({"C1|" + kFarName + "|2|-3000|83.35|FX|RL|V|Y|0"}));
    // The two rows share the trade date but not the value date: BF keeps the previous day, CF has
    // the day itself.
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'BF' AND VALUE_DATE = ?", {yesterday}), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'CF' AND VALUE_DATE = ? AND TRADE_DATE = ?", {day, day}), 1);
    // The day's quantity times price, with the opposite sign, is the gain.
    EXPECT_NEAR(value(QStringLiteral("SELECT -SUM(TRN_QTY * TRADEPRICE * MULTIPLIER) FROM %1 WHERE TRADE_DATE = ?")
                          .arg(table(tables::CUTRNMAST)),
                      {day})
                    .toDouble(),
                450, 1e-6);
    // Serials come from the sequence, one each.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1 WHERE TRADE_DATE = ?")
                        .arg(table(tables::CUTRNMAST)),
                    {day})
                  .toInt(),
              2);
}

TEST_F(FuturesCarryForwardTest, PositionsClientsAndExpiringContracts) {
    deal(day, "C1", kFar, 1000, 83.1);
    deal(day, "C1", kFar, -1000, 83.3);  // flat by the evening
    // C2 is left with 2000 - 500 = 1500 long, so his CF row is -1500.
    deal(day, "C2", kFar, 2000, 83.1);
    deal(day, "C2", kFar, -500, 83.3);
    // A short position turns round the same way: -1000 gives a CF row of +1000.
    deal(day, "C3", kFar, -1000, 83.3);
    deal(day, "C2", day, 1000, 83.0);  // expires today: closed by the expiry run only
    close(kFarName, 83.25);
    // With C2 selected the CF list has his row alone, although C3 has an open position too. The
    // expiring contract has no close entered, so the step would fail if it tried to carry it.
    inTransaction([&] { run("C2").carriedForward(session); });
    EXPECT_EQ(generated("CF"), QStringList({"C2|" + kFarName + "|2|-1500|83.25|FX|RL|V|Y|0"}));
    inTransaction([&] { run().carriedForward(session); });
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'CF' AND CLIENTCODE = 'C3' AND TRN_QTY = 1000"), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'CF' AND CLIENTCODE = 'C1'"), 0);
}

TEST_F(FuturesCarryForwardTest, OpenPositionNeedsExactlyOneClosingPrice) {
    deal(day, "C1", kFar, 1000, 83.1);
    deal(day, "C2", kNear.addDays(1), 1000, 83.1);  // flat contracts need no price
    deal(day, "C2", kNear.addDays(1), -1000, 83.1);
    // Returns the error text, or an empty string if nothing was thrown, so a run that wrongly
    // succeeds fails the comparison. The transaction is inside the try block and is never
    // committed, which lets every attempt start from the same trades.
    const auto failure = [&]() -> QString {
        try {
            db::Transaction t(db());
            run().carriedForward(session);
        } catch (const CarryForwardError& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    };
    EXPECT_EQ(failure(), FuturesDataChecks::kNoRatesFor + kFarName);
    insert(tables::CUDAILYPRICE, {{"WDATE", day}, {"EXCHANGE", exchange}, {"CONTNAME", kFarName}});
    EXPECT_EQ(failure(), FuturesDataChecks::kNoRatesFor + kFarName);  // a price row without a price
    close(kFarName, 83.2);
    // The trailing blank makes a different stored name that still counts as the same contract. The
    // position now has two prices, 83.2 and 83.3, and the step refuses to choose between them.
    close(kFarName + " ", 83.3);
    EXPECT_EQ(failure(), "More than one Closing Rate For:" + kFarName);
    // None of the failed attempts may leave a CF row behind.
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'CF'"), 0);
}

TEST_F(FuturesCarryForwardTest, CloseOutsAtTheSymbolsExpiryPrice) {
    deal(day, "C1", day, 3000, 83.1);
    // C2's two sells are closed by one row of +2000 at 83.4; their different trade prices do not
    // split the close-out.
    deal(day, "C2", day, -1000, 83.1);
    deal(day, "C2", day, -1000, 83.2);
    deal(day, "C3", day, 1000, 1.08, "11", "EURUSD");  // no expiry price: no close-out, no error
    deal(day, "C1", kFar, 1000, 83.1);                 // not expiring
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.4}});
    inTransaction([&] { run().expiry(session); });
    const QString name = QStringLiteral("FUTCURUSDINR05JAN2024");
    EXPECT_EQ(generated("CL"),
              QStringList({"C1|" + name + "|2|-3000|83.4|FX|RL|V|Y|0", "C2|" + name + "|1|2000|83.4|FX|RL|V|Y|0"}));
    // Close-outs have no value date, unlike BF and CF rows.
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS = 'CL' AND VALUE_DATE IS NULL"), 2);
    // The states come over from the client's trades in the right order, client state 27 first and
    // dealing state 29 second.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENT_STATECD, DEALING_STATECD FROM %1 WHERE TRADESTATUS = 'CL' "
                                  "AND CLIENTCODE = 'C2'")
                       .arg(table(tables::CUTRNMAST))),
              QStringList({"27|29"}));
}

// UNIT is the quantity in lots: 3000 / 1000 = 3 for the USDINR trade. The EURUSD trade of 1500 is
// 1.5 lots and is stored as the whole number 2.
TEST_F(FuturesCarryForwardTest, LotsAndReferenceRates) {
    deal(day, "C1", kFar, 3000, 83.1);
    deal(day, "C1", kFar, 1500, 1.08, "11", "EURUSD");
    deal(day, "C1", kFar, 1000, 1.08, "BF", "EURUSD");
    deal(day, "C1", kNear, 1000, 83.0);                                             // no contract row: UNIT stays empty
    insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", kFarName}});  // empty lot: 1000
    insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", "FUTCUREURUSD27FEB2024"}, {"MKTLOT", 1000}});
    insert(tables::RBIREFRATE, {{"TRDATE", day}, {"SYMB", "EURUSD"}, {"REF_RATE", 90.5}});
    // The first update gives both EURUSD rows an old rate and the second empties the ordinary
    // trade's. Both must end at 90.5, which shows that a rate already present is overwritten and
    // an empty one filled.
    db().execute(QStringLiteral("UPDATE %1 SET REF_PRICE = 89 WHERE SYMBOL = 'EURUSD'").arg(table(tables::CUTRNMAST)));
    db().execute(QStringLiteral("UPDATE %1 SET REF_PRICE = NULL WHERE TRADESTATUS = '11' AND SYMBOL = 'EURUSD'")
                     .arg(table(tables::CUTRNMAST)));

    CarryForward cf = run("OTHER");  // every client's trades whatever the selection
    cf.exchange = exchange;
    inTransaction([&] { cf.derivedColumns(session); });
    // Sorting by expiry puts the January USDINR contract before the February one. Both show "~"
    // for REF_PRICE because no rate was entered for USDINR.
    EXPECT_EQ(rows(QStringLiteral("SELECT SYMBOL, TRADESTATUS, UNIT, REF_PRICE FROM %1 ORDER BY SYMBOL, TRADESTATUS, "
                                  "EXPIRYDATE")
                       .arg(table(tables::CUTRNMAST))),
              QStringList({"EURUSD|11|2|90.5", "EURUSD|BF|1|90.5", "USDINR|11|~|~", "USDINR|11|3|~"}));
}

}  // namespace
