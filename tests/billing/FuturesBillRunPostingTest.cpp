#include "FuturesBillRunTest.h"

using namespace velto;
using namespace velto::billing;

namespace {

using FuturesBillRunPostingTest = test::FuturesBillRunTest;

TEST_F(FuturesBillRunPostingTest, ACarriedLongIsMarkedToTheDaysClose) {
    // Long 3000 carried at 83.20, today's close 83.35, no trade today.
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
    closing(83.35);

    const BillRunResult r = post();
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_TRUE(r.runOk);
    EXPECT_EQ(r.trialDifference, 0);
    EXPECT_EQ(answers.trialDifferences, QList<double>{0});
    EXPECT_EQ(r.postingDate, QDate(2024, 6, 5));
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADESTATUS, TRN_QTY, TRADEPRICE, BUYSELLIND FROM %1 WHERE TRADE_DATE = ? "
                                  "ORDER BY TRADESTATUS")
                       .arg(table(tables::CUTRNMAST)),
                   {day}),
              (QStringList{"BF|3000|83.2|1", "CF|-3000|83.35|2"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GROSSAMT, NETAMT FROM %1").arg(table(tables::CUBILL))),
              QStringList{"450|450"});
    EXPECT_EQ(ledger(),
              QStringList{"C001|0|450|DLYMTM/C001-0506|Daily Future MTM Bill(NSECDS) - 05-06-2024"});
    EXPECT_EQ(stock(), QStringList{"C001|450|0|DLYMTM/C001-0506|MTM Bill(NSE)-C001-05-06-2024"});
    EXPECT_EQ(rows(QStringLiteral("SELECT SCRIPCD, TRN_TYPE, TRN_FLAG, USERID, TR_DATE, VALUE_DATE, SEGMENT, "
                                  "CONTROLNO FROM %1")
                       .arg(table(tables::PARTYTRN))),
              QStringList{QStringLiteral("DLYMTM|F|S|%1|2024-06-05 00:00:00|2024-06-05 00:00:00|NSE-SX|~")
                              .arg(session.vars.loginUserId.toUpper())});
    EXPECT_EQ(value(QStringLiteral("SELECT DLYMTM FROM %1 WHERE DDATE = ?").arg(table(tables::DAYTASK)), {day}),
              QVariant("OK"));
    EXPECT_EQ(count(tables::CUBILL_LOG, QStringLiteral("STATUS = 'ADD'")), 1);
}

TEST_F(FuturesBillRunPostingTest, ARepostReplacesTheDayAndCancelKeepsTheEarlierBills) {
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
    futures(QStringLiteral("C001"), 1000, 83.30, 10);
    closing(83.35);
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    const QStringList ledgerOnce = ledger();
    const QStringList stockOnce = stock();
    const QStringList billsOnce = rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NETAMT FROM %1").arg(table(tables::CUBILL)));
    const qint64 trades = count(tables::CUTRNMAST);

    ASSERT_EQ(post().end, BillRunEnd::Committed);
    EXPECT_EQ(ledger(), ledgerOnce);
    EXPECT_EQ(stock(), stockOnce);
    EXPECT_EQ(count(tables::CUTRNMAST), trades);
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NETAMT FROM %1").arg(table(tables::CUBILL))),
              billsOnce);

    answers.trialDifference = false;  // "CANCEL"
    const QString before = footprint();
    const BillRunResult declined = post();
    EXPECT_EQ(declined.end, BillRunEnd::RolledBack);
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(ledger(), ledgerOnce);
}

}  // namespace
