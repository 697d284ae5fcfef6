#include "FuturesBillRunTest.h"
#include "billing/CallTradeCharges.h"

using namespace velto;
using namespace velto::billing;

namespace {

using FuturesBillRunPhasesTest = test::FuturesBillRunTest;

TEST_F(FuturesBillRunPhasesTest, AnExpiryRunChargesTheLotSchemeOnItsCloseOuts) {
    // A "LOT" client at 50 a lot, short 3000 in the contract expiring today.
    expiry = day;
    db().execute(QStringLiteral("UPDATE %1 SET INTERNET_INTRODATE_FO = ? WHERE PAR_CODE = 'C001'")
                     .arg(table(tables::CUPARTYMST)),
                 {QDate(2024, 1, 1)});
    insert(tables::SCHEMEMST,
           {{"CLIENTCD", "C001"}, {"SCHEME", "LOT"}, {"DATEFR", day.addDays(-30)}, {"DATETO", day.addDays(30)}});
    insert(tables::FIXBROKMAST, {{"CLIENTCD", "C001"},
                                 {"BROKTYPE", "LOT"},
                                 {"DATEFR", day.addDays(-30)},
                                 {"DATETO", day.addDays(30)},
                                 {"FIXAMT", 50}});
    insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", contract()}, {"MKTLOT", 1000}});
    futures(QStringLiteral("C001"), 3000, 83.2);
    closing(83.3);
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.3}});

    BillRunRequest r = request(BillType::DlyExp);
    r.brokerageOnExpiry = true;
    const BillRunResult result = post(r);
    ASSERT_EQ(result.end, BillRunEnd::Committed) << result.message.text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT TRN_QTY, TRADEPRICE, TRN_BROK, BROKRECAL FROM %1 WHERE TRADESTATUS = 'CL'")
                       .arg(table(tables::CUTRNMAST))),
              QStringList({"-3000|83.3|150|Y"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GROSSAMT, BROK FROM %1").arg(table(tables::CUBILL))),
              QStringList({"300|150"}));
}

// A EURUSD close-out takes the day's reference rate before its brokerage on
// expiry is worked out: 0.01 % of 1.085 dollars at 90.1 (97.7585 rupees) is
// 0.0098 a unit, 29.40 on 3000; on the dollar price it would be 0.30.
TEST_F(FuturesBillRunPhasesTest, ACrossPairsCloseOutPaysItsExpiryRateOnTheRupeePrice) {
    expiry = day;
    member(QStringLiteral("C002"), {{"BROKERAGEMETHOD", "Charge"}, {"BROKUPTODECIMAL", 4}});
    expirySlab(QStringLiteral("C002"), QStringLiteral("FUTCUR"), 0.01);
    const QString eurUsd = QStringLiteral("EURUSD");
    insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", contract(eurUsd)}, {"MKTLOT", 1000}});
    futures(QStringLiteral("C002"), 3000, 1.08, 0, QStringLiteral("11"), {}, eurUsd);
    closing(1.085, eurUsd);
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", eurUsd}, {"CLOSPRICE", 1.085}});

    BillRunRequest r = request(BillType::DlyExp);
    r.brokerageOnExpiry = true;
    const BillRunResult result = post(r);
    ASSERT_EQ(result.end, BillRunEnd::Committed) << result.message.text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT TRN_QTY, REF_PRICE, TRN_BROK, BROKROUND FROM %1 WHERE TRADESTATUS = 'CL'")
                       .arg(table(tables::CUTRNMAST))),
              QStringList({"-3000|90.1|29.4|0.0098"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT BROK FROM %1 WHERE CLIENTID = 'C002'").arg(table(tables::CUBILL))),
              QStringList({"29.4"}));
}

TEST_F(FuturesBillRunPhasesTest, CallAndTradeChargesGoWithTheDaysBills) {
    futures(QStringLiteral("C001"), 1000, 83.2);
    offlineOrders();
    closing(83.3);
    const QString charges = QStringLiteral("BILLNO = 'CNT- 0506'");

    const BillRunResult first = post();
    ASSERT_EQ(first.end, BillRunEnd::Committed) << first.message.text.toStdString();
    const QStringList once = rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE %2 ORDER BY PARTY_CD")
                                      .arg(table(tables::PARTYTRN), charges));
    EXPECT_EQ(count(tables::PARTYTRN, charges + " AND PARTY_CD = 'CLTR' AND CREDIT = 25"), 1);
    EXPECT_EQ(count(tables::PARTYTRN, charges + " AND PARTY_CD = 'C001' AND DEBIT >= 25"), 1);
    EXPECT_NEAR(
        value(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE %2").arg(table(tables::PARTYTRN), charges))
            .toDouble(),
        0, 1e-9);

    ASSERT_EQ(post().end, BillRunEnd::Committed);  // a re-post replaces them
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE %2 ORDER BY PARTY_CD")
                       .arg(table(tables::PARTYTRN), charges)),
              once);

    BillRunRequest cancel = request();
    cancel.deleteOnly = true;
    ASSERT_EQ(post(cancel).end, BillRunEnd::DeletedOnly);
    EXPECT_EQ(count(tables::PARTYTRN, charges), 0);
}

}  // namespace
