/*
 * Posts futures bill runs against a test database and reads back the rows they leave in the trade,
 * bill, ledger and stock tables. A test enters trades with futures() and a closing price with
 * closing(), calls post(), and compares the resulting rows, or a footprint() taken before a run
 * that must change nothing. Carried positions are entered as the previous day's CF rows, whose
 * sign is opposite to the position held. A client's gain shows as a ledger credit and a stock
 * debit of the same amount under one bill number. Expected rows are exact text, so narrations and
 * date formats are tested too.
 */
#include "BooksFixture.h"
#include "FuturesBillRunTest.h"
#include "billing/PostingDates.h"

using namespace velto;
using namespace velto::billing;

namespace {

using FuturesBillRunPostingTest = test::FuturesBillRunTest;

// The gain is 3000 * (83.35 - 83.20) = 450. The run reaches it through two generated rows: BF
// brings the 3000 in at the old price (249600) and CF takes it out at today's close (250050). The
// bill is the difference between the two.
TEST_F(FuturesBillRunPostingTest, ACarriedLongIsMarkedToTheDaysClose) {
    // Long 3000 carried at 83.20, today's close 83.35, no trade today.
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
    closing(83.35);

    const BillRunResult r = post();
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_TRUE(r.runOk);
    EXPECT_EQ(r.trialDifference, 0);
    // The trial difference is put to the answers once even when it is 0, so a balanced run still
    // leaves one entry in the list.
    EXPECT_EQ(answers.trialDifferences, QList<double>{0});
    EXPECT_EQ(r.postingDate, QDate(2024, 6, 5));
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADESTATUS, TRN_QTY, TRADEPRICE, BUYSELLIND FROM %1 WHERE TRADE_DATE = ? "
                                  "ORDER BY TRADESTATUS")
                       .arg(table(tables::CUTRNMAST)),
                   {day}),
              (QStringList{"BF|3000|83.2|1", "CF|-3000|83.35|2"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GROSSAMT, NETAMT FROM %1").arg(table(tables::CUBILL))),
              QStringList{"450|450"});
    EXPECT_EQ(ledger(), QStringList{"C001|0|450|DLYMTM/C001-0506|Daily Future MTM Bill(NSECDS) - 05-06-2024"});
    EXPECT_EQ(stock(), QStringList{"C001|450|0|DLYMTM/C001-0506|MTM Bill(NSE)-C001-05-06-2024"});
    // A null column reads as "~" here, so CONTROLNO stays empty. The user id is stored in upper
    // case, and trade date and value date are the same day.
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
    // This must be an ASSERT: if the first post failed, the copies taken next would be empty and
    // the comparisons after the second post would prove nothing.
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    const QStringList ledgerOnce = ledger();
    const QStringList stockOnce = stock();
    const QStringList billsOnce =
        rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NETAMT FROM %1").arg(table(tables::CUBILL)));
    const qint64 trades = count(tables::CUTRNMAST);

    // A second post of the same day has to take out what the first one wrote, the generated BF and
    // CF trades included. If it only added, the ledger lines would double and the trade count
    // would rise above the one kept in trades.
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    EXPECT_EQ(ledger(), ledgerOnce);
    EXPECT_EQ(stock(), stockOnce);
    EXPECT_EQ(count(tables::CUTRNMAST), trades);
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NETAMT FROM %1").arg(table(tables::CUBILL))),
              billsOnce);

    // The reply stays in the fixture's answers for later posts, so this part comes last in the
    // test. The run gets past its checks as far as the trial-difference question and then ends as
    // RolledBack, not as Refused.
    answers.trialDifference = false;  // "CANCEL"
    const QString before = footprint();
    const BillRunResult declined = post();
    EXPECT_EQ(declined.end, BillRunEnd::RolledBack);
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(ledger(), ledgerOnce);
}

// The expiry bill is 3000 * (83.40 - 83.20) = 600, measured from the carried price to the expiry
// price. The daily close of 83.35 plays no part in it.
TEST_F(FuturesBillRunPostingTest, AnExpiryRunClosesTheCarriedPositionAfterTheDailyRun) {
    // Long 3000 carried into its expiry day, closed at the expiry price.
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous, QStringLiteral("USDINR"), day);
    // With no date given this prices the fixture's default 26 June contract, not the one expiring
    // today. The daily run below therefore commits without a daily price for the expiring
    // contract.
    closing(83.35);
    // Expiry prices are kept per symbol, not per contract name, so this row has no CONTNAME.
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.4}});

    // The order of the runs matters: an expiry run before the daily run of the same date is
    // refused and must leave the tables as they were.
    const QString before = footprint();
    const BillRunResult early = post(request(BillType::DlyExp));
    EXPECT_EQ(early.end, BillRunEnd::Refused);
    EXPECT_EQ(early.message.text, QStringLiteral("Post the Daily MTM Bills of this date first!"));
    EXPECT_EQ(footprint(), before);

    ASSERT_EQ(post().end, BillRunEnd::Committed);
    EXPECT_EQ(count(tables::CUBILL), 0) << "the expiring contract is not in the daily bill";
    const BillRunResult r = post(request(BillType::DlyExp));
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_EQ(r.postingDate, PostingDates::of(session, day, exchange).expiryBillDate);
    // The close-out row reverses the long 3000, so its quantity is -3000 and its price is the
    // expiry price.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRN_QTY, TRADEPRICE FROM %1 WHERE TRADESTATUS = 'CL'")
                       .arg(table(tables::CUTRNMAST))),
              QStringList{"-3000|83.4"});
    EXPECT_EQ(ledger(), QStringList{"C001|0|600|DLYEXP/C001-0506|Future Expiry Bill(NSECDS) - 05-06-2024"});
    // The expiry line keeps DLYMTM in SCRIPCD; the bill number and the narration are what tell it
    // from a daily bill.
    EXPECT_EQ(value(QStringLiteral("SELECT SCRIPCD FROM %1").arg(table(tables::PARTYTRN))), QVariant("DLYMTM"));
    EXPECT_EQ(stock(), QStringList{"C001|600|0|DLYEXP/C001-0506|Expiry Bill(NSE)-C001-05-06-2024"});
    // The position ends flat and every trade of the day is marked posted.
    EXPECT_EQ(
        value(QStringLiteral("SELECT SUM(TRN_QTY) FROM %1 WHERE TRADE_DATE = ?").arg(table(tables::CUTRNMAST)), {day})
            .toDouble(),
        0);
    // Trades brought in by the daily run and the close-out added by the expiry run must both carry
    // a posting flag, so no row of the day may be left with a null one.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADE_DATE = ? AND POSTINGFLAG IS NULL"), {day}), 0);
}

TEST_F(FuturesBillRunPostingTest, ASelectiveClientsRunTouchesHisBillAlone) {
    member(QStringLiteral("C002"));
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
    futures(QStringLiteral("C002"), 1000, 83.3, 10);
    closing(83.35);
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    // His repost below is planned by the day's bills and lines.
    expectCountedByThePlanner({tables::CUBILL, tables::SCRIPSUMCUR, test::booksTable(tables::PARTYTRN),
                               test::booksTable(tables::CUSTOCKTRN)});
    const QStringList all = ledger();
    const QStringList allStock = stock();

    // Setting a client narrows the run to his bill. The full ledger and stock lists taken before
    // must come back unchanged, which covers both C001's untouched lines and C002's rewritten
    // ones.
    BillRunRequest r = request();
    r.client = QStringLiteral("C002");
    const BillRunResult again = post(r);
    ASSERT_EQ(again.end, BillRunEnd::Committed) << again.message.text.toStdString();
    EXPECT_EQ(ledger(), all);
    EXPECT_EQ(stock(), allStock);
    // One DELETE entry means that C002's earlier bill alone was removed; a run that cleared the
    // whole day would log C001's as well.
    EXPECT_EQ(count(tables::CUBILL_LOG, QStringLiteral("STATUS = 'DELETE'")), 1);
    // One CF row per client: C001's from the first run still stands and C002's was replaced, not
    // doubled.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS = 'CF' AND TRADE_DATE = ?"), {day}), 2);
}

// The day's brokerage goes to accounts of the master or nowhere: the run
// stops at its checks, naming the code, with the earlier bills in place.
TEST_F(FuturesBillRunPostingTest, ABrokerageAccountMissingFromTheMasterRefusesTheRunByName) {
    futures(QStringLiteral("C001"), 1000, 83.30, 10);
    closing(83.35);
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    // Each column is broken by itself, so the refusal must come from that column's own check. The
    // good accounts are put back at the end of the pass; otherwise the second pass could be
    // refused because of the first column.
    for (const char* column : {"BROKACCOUNT", "COMBROKCODE"}) {
        SCOPED_TRACE(column);
        parameters({{column, "GONE"}});
        const QString before = footprint();
        const BillRunResult r = post();
        EXPECT_EQ(r.end, BillRunEnd::Refused);
        EXPECT_EQ(r.message.text, QStringLiteral("Brokerage Account GONE does not exist in the Account Master!"));
        EXPECT_EQ(footprint(), before) << "nothing cancelled, nothing written";
        parameters({{"BROKACCOUNT", "BROK"}, {"COMBROKCODE", "CBROK"}});
    }
}

TEST_F(FuturesBillRunPostingTest, BillNarrationsNameMcxAsMsei) {
    exchange = QStringLiteral("MCX");
    // The fixture's constructor set these accounts while the exchange was still NSE. Settings
    // belong to an exchange, so they are entered again after the switch.
    parameters({{"BROKACCOUNT", "BROK"},
                {"COMBROKCODE", "CBROK"},
                {"STAXCD", "STAX"},
                {"NSETAXCD", "TRXN"},
                {"STAMPDUTYCONTROL", "STMP"},
                {"TAX1CONTROL", "T1"},
                {"TAX2CONTROL", "T2"},
                {"TAX4CONTROL", "T4"},
                {"DEF_STCODE", "27"}});
    // The client also needs a settings row for the new exchange, because the master checks fail
    // for a traded client who has none.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C001"}, {"EXCHANGE", exchange}});
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
    closing(83.35);
    const BillRunResult r = post();
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    // The two narrations use different names for the exchange: MSEISX in the ledger line and MSEI
    // in the stock line.
    EXPECT_EQ(ledger(), QStringList{"C001|0|450|DLYMTM/C001-0506|Daily Future MTM Bill(MSEISX) - 05-06-2024"});
    EXPECT_EQ(stock(), QStringList{"C001|450|0|DLYMTM/C001-0506|MTM Bill(MSEI)-C001-05-06-2024"});
}

// A bill of 0 net that carries brokerage is posted; one of nothing at all
// is removed with its stock lines.
TEST_F(FuturesBillRunPostingTest, OnlyABillOfNothingAtAllGoes) {
    // With tax rates left in, tax on the brokerage would be added to the charges and the net would
    // no longer come to exactly 0.
    db().execute(
        QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')").arg(table(tables::STAXMST)));
    member(QStringLiteral("C002"));
    // C001 buys at 83.10 and sells at 83.11, a gross gain of 1000 * 0.01 = 10. The two brokerages
    // of 5 use it up, so the net is 0 while the bill still has amounts to show.
    futures(QStringLiteral("C001"), 1000, 83.10, 5);
    futures(QStringLiteral("C001"), -1000, 83.11, 5);
    // C002 is carried at 83.35 and marked to the same 83.35, with no brokerage. Gross, brokerage
    // and net are all 0, so this is the bill that goes.
    futures(QStringLiteral("C002"), -1000, 83.35, 0, QStringLiteral("CF"), previous);
    closing(83.35);
    const BillRunResult r = post();
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_EQ(r.bills, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, GROSSAMT, BROK, NETAMT FROM %1").arg(table(tables::CUBILL))),
              QStringList{"C001|10|10|0"});
    // The bill of 0 net still gets its ledger and stock lines, with both debit and credit at 0.
    EXPECT_EQ(ledger(), QStringList{"C001|0|0|DLYMTM/C001-0506|Daily Future MTM Bill(NSECDS) - 05-06-2024"});
    EXPECT_EQ(stock(), QStringList{"C001|0|0|DLYMTM/C001-0506|MTM Bill(NSE)-C001-05-06-2024"});
    EXPECT_EQ(count(tables::CUBILL_LOG, QStringLiteral("STATUS = 'ADD'")), 1);
}

// The member's own bill goes to the clearing bank under the bill number
// that names the own code; a selective re-run of the own code replaces
// that line rather than adding a second.
TEST_F(FuturesBillRunPostingTest, TheOwnCodesBillGoesToTheClearingBankOnce) {
    // COMCMID makes C001 the own code, and COMCLGBANK names the account that takes its ledger line
    // in his place.
    parameters({{"COMCMID", "C001"}, {"COMCLGBANK", "CLGBANK"}});
    futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
    closing(83.35);
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    const QStringList expected{"CLGBANK|0|450|DLYMTM/C001-0506|Daily Future MTM Bill(NSECDS) - 05-06-2024"};
    EXPECT_EQ(ledger(), expected);
    BillRunRequest r = request();
    r.client = QStringLiteral("C001");
    // The line to be replaced stands under CLGBANK, not under the selected client. Removing
    // earlier lines by party C001 would miss it and leave two; the client's code appears in the
    // bill number.
    ASSERT_EQ(post(r).end, BillRunEnd::Committed);
    EXPECT_EQ(ledger(), expected);
}

// The day's trade summary: a row per client, contract, status and side,
// each at its quantity-weighted prices; a side of nothing but zero
// quantities at the plain average of its prices.
TEST_F(FuturesBillRunPostingTest, TheTradeSummaryKeepsBuysAndSellsApart) {
    // The two buys give (1000 * 83.1 + 3000 * 83.3) / 4000 = 83.25, with brokerage 5 + 5 = 10. The
    // sell of 500 keeps a row of its own and is not netted against them.
    futures(QStringLiteral("C001"), 1000, 83.1, 5);
    futures(QStringLiteral("C001"), 3000, 83.3, 5);
    futures(QStringLiteral("C001"), -500, 83.2, 5);
    // Zero quantities give no weights to divide by, so the price is (83.0 + 83.4) / 2 = 83.2.
    futures(QStringLiteral("C001"), 0, 83.0, 0, QStringLiteral("12"));
    futures(QStringLiteral("C001"), 0, 83.4, 0, QStringLiteral("12"));
    closing(83.35);
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    // The carried row is summarised as well: 4000 - 500 = 3500 long, hence CF -3500 at the close.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADESTATUS, TRN_QTY, TRADEPRICE, TRN_BROK, EXCH_NEW FROM %1 "
                                  "ORDER BY TRADESTATUS, TRN_QTY")
                       .arg(table(tables::CUTRNMAST_SUMM))),
              (QStringList{"11|-500|83.2|5|NSE", "11|4000|83.25|10|NSE", "12|0|83.2|0|NSE", "CF|-3500|83.35|0|NSE"}));
}

}  // namespace
