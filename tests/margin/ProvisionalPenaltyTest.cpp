/*
 * Exercises the provisional penalty run, its reversal and the working-day rules behind the posting
 * dates. A test puts margin rows into CUMARGIN, and for some combined runs into the F&O table,
 * then runs a request and reads back the PARTYTRN lines marked CURPNL. A run replaces the day's
 * earlier lines of its exchange, so a test can run the same day repeatedly. The reversal works
 * from lines already posted, so a run has to come before it.
 */
#include "PenaltyFixture.h"
#include "SiblingOwners.h"
#include "common/SiblingDatabases.h"
#include "margin/penalty/PenaltyDates.h"
#include "margin/penalty/ProvisionalPenaltyRun.h"
#include "margin/penalty/ProvisionalReversal.h"

using namespace velto;
using namespace velto::margin::penalty;

namespace {

class ProvisionalPenaltyTest : public test::PenaltyTest {
protected:
    // A null type stores no file type, which a single run charges and a combined run does not. The
    // total matters to combined runs, where it is set against the pooled deposits.
    void margin(const QDate& day, const char* client, double deposit, double amount, const QVariant& type = "MG13",
                const char* exchange = "NSE", double total = 0) {
        insert(tables::CUMARGIN, {{"WDATE", day},
                                  {"EXCHANGE", exchange},
                                  {"FILETYPE", type},
                                  {"CLIENTCD", client},
                                  {"DEPOSITMARGIN", deposit},
                                  {"MARGIN", amount},
                                  {"TOTALMGN", total}});
    }

    ProvisionalPenaltyRequest request(const QDate& day, const QString& exchange = QStringLiteral("NSE")) const {
        return {exchange, day, kPosting, QStringLiteral("PENCTRL")};
    }

    RunResult run(const ProvisionalPenaltyRequest& r) { return ProvisionalPenaltyRun(session).run(r); }

    // The day's provisional client debits: client, amount.
    QStringList debits(const QDate& day, const QString& exchange = QStringLiteral("NSE")) {
        // The control account is left out because it can carry debits of its own, as a short
        // client or through a reversal.
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT FROM %1 WHERE SCRIPCD = 'CURPNL' AND VALUE_DATE = ? "
                                   "AND EXCHANGE = ? AND DEBIT > 0 AND PARTY_CD <> 'PENCTRL' ORDER BY PARTY_CD, DEBIT")
                        .arg(table(tables::PARTYTRN)),
                    {day, exchange});
    }

    void fo(const char* client, double deposit, double total) {
        test::insertInto(db(), QStringLiteral("FODB"), QStringLiteral("FOMARGIN"),
                         {{"WDATE", kTrade},
                          {"CLIENTCD", client},
                          {"FILETYPE", "MG13"},
                          {"EXCHANGE", "NFO"},
                          {"DEPOSITMARGIN", deposit},
                          {"TOTALMGN", total}});
    }

    // The session holds the sibling list it last read, so it is read anew after the registration.
    // Call this before fo(), which writes into the owner created here.
    void registerFo() {
        test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, QStringLiteral("FODB"));
        test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("FOLINK"), QStringLiteral("FODB"));
        session.siblings = SiblingDatabases::read(session);
    }
};

TEST_F(ProvisionalPenaltyTest, ASingleRunChargesEachShortRowAndReplacesTheDay) {
    // The penalty is 1 % of margin less deposit: C01 lacks 12345 and pays 123.45, NEW9 lacks 100
    // and pays 1. C02's second row has 2000 against 1000 and yields nothing.
    margin(kTrade, "C01", 0, 12345);
    margin(kTrade, "C02", 500, 1000, "MG16");
    margin(kTrade, "C03", 500, 1000, "MG17");
    margin(kTrade, "C04", 500, 1000.50, QVariant());
    margin(kTrade, "C02", 2000, 1000);
    margin(kTrade, "NEW9", 0, 100);
    const RunResult r = run(request(kTrade));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    EXPECT_EQ(r.message.text, QStringLiteral("SuccessFully Posted Penalty On ShortFall Margin"));
    EXPECT_EQ(debits(kTrade), (QStringList{"C01|123.45", "C04|5.01", "NEW9|1"}))
        << "1 % of 500.50 is 5.005, stored half away from zero; MG16 and MG17 rows are never charged";
    // One charge is two lines under one bill number: a debit to the client and an equal credit to
    // the control account, which names the client in ETAX_CLIENT. The bill number ends in client,
    // day and month, C01-1501 for 15 January.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, NARR, BILLNO, DEBIT, CREDIT, ETAX_CLIENT, SEGMENT, TRN_TYPE FROM %1 "
                            "WHERE BILLNO = 'CURPNL/C01-1501' ORDER BY PARTY_CD")
                 .arg(table(tables::PARTYTRN))),
        (QStringList{"C01|CURPNL - C01-1501|CURPNL/C01-1501|123.45|0|~|~|P",
                     "PENCTRL|CLNT:NAME C01|CURPNL/C01-1501|0|123.45|C01|~|P"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO), COUNT(*) FROM %1 WHERE SCRIPCD = 'CURPNL'")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"3|6"});
    run(request(kTrade));
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'CURPNL'"), 6) << "a second run replaces the first";

    ProvisionalPenaltyRequest remove = request(kTrade);
    remove.deleteOnly = true;
    EXPECT_EQ(run(remove).message.text, QStringLiteral("Successfully  Deleted Posting"));
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'CURPNL'"), 0);
}

TEST_F(ProvisionalPenaltyTest, FivePerCentAfterTwoEarlierDaysAReversedDayCountingOnce) {
    // The rate depends on the earlier days of the same month on which the client was charged: with
    // two of them it is 5 % and not 1 %. C01 has both January days, C02 the first, C03 the first
    // and one in December.
    const QDate day1(2025, 1, 6), day2(2025, 1, 8), lastMonth(2024, 12, 31);
    for (const char* client : {"C01", "C02", "C03"})
        margin(day1, client, 0, 1000);
    margin(day2, "C01", 0, 1000);
    margin(lastMonth, "C03", 0, 1000);
    // These runs all post on kPosting, so it is the trade date that tells the earlier days apart.
    for (const QDate& d : {lastMonth, day1, day2})
        ASSERT_EQ(run(request(d)).outcome, Outcome::Done);
    // Day 1 reversed: its reversal lines name the clients too.
    ASSERT_EQ(reverseProvisionalPenalties(session, "NSE", day1, kReversal).outcome, Outcome::Done);
    for (const char* client : {"C01", "C02", "C03"}) {
        margin(kTrade, client, 0, 10000);
        margin(kTrade, client, 0, 20000);  // the run's own rows count for nothing
    }
    run(request(kTrade));
    // If the reversal of day 1 counted as another day, or this run's first row as one for its
    // second, C02 would pay 5 % on the 20000, which is 1000 in place of 200.
    EXPECT_EQ(debits(kTrade), (QStringList{"C01|500", "C01|1000", "C02|100", "C02|200", "C03|100", "C03|200"}))
        << "C01: two earlier days; C02: one, reversed; C03: one, and one in the month before";
}

TEST_F(ProvisionalPenaltyTest, RefusalsComeBeforeAnythingIsRemoved) {
    margin(kTrade, "C01", 0, 1000);
    run(request(kTrade));
    const QStringList before = debits(kTrade);
    struct Case {
        std::function<void(ProvisionalPenaltyRequest&)> change;
        const char* text;
    };
    // The first combine case relies on no F&O database being registered in this test. 1 April 2025
    // already belongs to the next financial year. The lock case changes the database and nothing
    // undoes it, so it must stay last.
    const Case cases[] = {
        {[](ProvisionalPenaltyRequest& r) { r.tradeDate = {}; }, "Enter the Trade Date"},
        {[](ProvisionalPenaltyRequest& r) { r.postingDate = {}; }, "Posting Date is Missing"},
        {[](ProvisionalPenaltyRequest& r) { r.controlAccount.clear(); },
         "Penalty Control Code Not defined: set \"ShortFall Control Code\" in \"Master\" > \"Parameters\", \"Parameter "
         "Group3\"."},
        {[](ProvisionalPenaltyRequest& r) { r.postingDate = QDate(2025, 4, 1); },
         "Posting Date should be in Financial Year!"},
        {[](ProvisionalPenaltyRequest& r) { r.combine = true; }, "Combine Margin needs the F&O database registered"},
        {[](ProvisionalPenaltyRequest& r) { r.combine = true, r.exchange = QStringLiteral("USE"); },
         "Combine Margin is for NSE and BSE only."},
        {[&](ProvisionalPenaltyRequest& r) {
             r.deleteOnly = true;  // a deletion is a posting of its date too
             db().execute(
                 QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kPosting});
         },
         "Data is Locked for this date! Contact ADMIN to Release Lock "},
    };
    for (const Case& c : cases) {
        ProvisionalPenaltyRequest r = request(kTrade);
        c.change(r);
        const RunResult result = run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.text;
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.text))) << result.message.text.toStdString();
        EXPECT_EQ(debits(kTrade), before) << c.text;
    }
}

TEST_F(ProvisionalPenaltyTest, CombinedRunsPoolTheFnoDepositsAndTheNseMargin) {
    registerFo();
    struct Case {
        const char* exchange;
        bool gst;
        QStringList debits;
    };
    // The deposits of both segments less the F&O total margin are set against the row's own
    // margin. For C01, 100000 + 50000 - 180000 is below zero, so the whole 20000 is short but no
    // more: the penalty is 200, not 1 % of 50000.
    margin(kTrade, "C01", 100000, 20000);  // S = -30,000: nothing left for the 20,000
    fo("C01", 50000, 180000);
    margin(kTrade, "C02", 0, 123450);           // no F&O row: its own figures
    margin(kTrade, "C03", 0, 500, QVariant());  // no file type: not charged
    // BSE: 5,000 + 3,000 less the NSE margin of 6,500 leaves 1,500 against 2,500.
    margin(kTrade, "C04", 5000, 2500, "MG13", "BSE");
    margin(kTrade, "C04", 3000, 9000, "MG13", "NSE", 6500);
    // GST adds 18 % here, so 200 becomes 236 and 60 becomes 70.8. C04 pays 60 on NSE because its
    // row there lacks 6000, 9000 against 3000.
    const Case cases[] = {
        {"NSE", false, {"C01|200", "C02|1234.5", "C04|60"}},
        {"NSE", true, {"C01|236", "C02|1456.71", "C04|70.8"}},
        {"BSE", false, {"C04|10"}},
    };
    for (const Case& c : cases) {
        ProvisionalPenaltyRequest r = request(kTrade, QString::fromLatin1(c.exchange));
        r.combine = true;
        r.includeGst = c.gst;
        const RunResult result = run(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(debits(kTrade, r.exchange), c.debits) << c.exchange << c.gst;
    }
    // Combined runs mark their lines with a segment. One BSE charge makes 2 lines and three NSE
    // charges make 6, the NSE run with GST having replaced the one without.
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'CURPNL' AND SEGMENT = 'BSE-SX'"), 2);
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'CURPNL' AND SEGMENT = 'NSE-SX'"), 6);
}

// "Incl GST" charges the GST of the client's states at the rates the tax
// master holds for the posting day, as the penalty posting with GST does.
TEST_F(ProvisionalPenaltyTest, InclGstTakesTheRatesOfTheTaxMaster) {
    registerFo();
    // CGST 6, SGST 6, IGST 12 and UTT 5. On C01's penalty of 200, CGST and SGST add 24; on 100,
    // IGST adds 12, and CGST with UTT 11.
    rates("NSE", 6, 6, 12, 5);
    struct Case {
        const char* client;
        double margin;
        const char* debit;
    };
    const Case cases[] = {
        {"C01", 20000, "C01|224"},  // his branch's state: CGST and SGST
        {"C02", 10000, "C02|112"},  // another dealing state: IGST
        {"C03", 10000, "C03|111"},  // a union territory: CGST and UTT
    };
    QStringList expected;
    for (const Case& c : cases) {
        margin(kTrade, c.client, 0, c.margin);
        expected << QString::fromLatin1(c.debit);
    }
    ProvisionalPenaltyRequest r = request(kTrade);
    r.combine = r.includeGst = true;
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    EXPECT_EQ(debits(kTrade), expected);
}

TEST_F(ProvisionalPenaltyTest, HalfAPaisaOfACombinedRunGoesToTheEvenPaisa) {
    registerFo();
    margin(kTrade, "C01", 0, 1234.50);
    ProvisionalPenaltyRequest r = request(kTrade);
    r.combine = true;
    run(r);
    // 1 % of 1234.50 is 12.345, which becomes 12.34; a single run, rounding half away from zero,
    // would post 12.35.
    EXPECT_EQ(debits(kTrade), QStringList{"C01|12.34"});
    r.includeGst = true;
    run(r);
    // The penalty is rounded before GST joins it: 12.34 with 18 % is 14.5612, hence 14.56, while
    // 12.345 would lead to 14.57.
    EXPECT_EQ(debits(kTrade), QStringList{"C01|14.56"});
}

TEST_F(ProvisionalPenaltyTest, TheReversalReplacesItselfAndLeavesTheControlAccountsOwnLine) {
    margin(kTrade, "C01", 0, 12345);
    margin(kTrade, "PENCTRL", 0, 1000);
    margin(kTrade, "C02", 0, 1000, "MG13", "BSE");
    run(request(kTrade));
    run(request(kTrade, QStringLiteral("BSE")));
    for (int pass = 0; pass < 2; ++pass) {
        const RunResult r = reverseProvisionalPenalties(session, "NSE", kTrade, kReversal);
        EXPECT_EQ(r.message.text, QStringLiteral("SuccessFully Posted "));
    }
    // The reversal swaps debit and credit of the pair, puts Rev- before the client's narration on
    // both lines and leaves the control number null.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, NARR, DEBIT, CREDIT, CONTROLNO, SETTNO FROM %1 "
                                  "WHERE NARR LIKE 'Rev-%' AND WDATE = ? ORDER BY PARTY_CD")
                       .arg(table(tables::PARTYTRN)),
                   {kReversal}),
              (QStringList{"C01|Rev-CURPNL - C01-1501|0|123.45|~|F", "PENCTRL|Rev-CURPNL - C01-1501|123.45|0|~|F"}))
        << "run twice, one set; the control account's own debit and BSE's lines are not reversed";

    // Inside the final posting the reversal runs on the provisional date.
    test::PenaltyTest::post(test::PenaltyTest::request(penaltyFile({nse("C01", "100", "10")})));
    // Still one pair, because the reversal made by the final posting replaced the lines of the
    // loop above.
    EXPECT_EQ(count(tables::PARTYTRN, "NARR LIKE 'Rev-%'"), 2);
    run(request(kTrade));
    EXPECT_EQ(count(tables::PARTYTRN, "NARR LIKE 'Rev-%'"), 0) << "a new provisional run takes the reversal too";

    // The reversal takes its control account from CUPARA, not from a request as the run does, so
    // clearing the column is enough to have it refused.
    db().execute(
        QStringLiteral("UPDATE %1 SET SHORTCONTROLCD = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    EXPECT_EQ(reverseProvisionalPenalties(session, "NSE", kTrade, kReversal).message.text,
              QStringLiteral("Penalty Control Code Not defined: set \"ShortFall Control Code\" in \"Master\" > "
                             "\"Parameters\", \"Parameter Group3\"."));
}

TEST_F(ProvisionalPenaltyTest, TheSixthWorkingDaySkipsTheWeekendAndAMondayHoliday) {
    const QDate friday(2025, 1, 24);
    insert(tables::HOLIDAY, {{"HDATE", QDate(2025, 1, 27)}, {"EXCHANGE", "NSE"}});
    // The weekend and the holiday on the 27th are passed over: 28 to 31 January are days one to
    // four, 3 and 4 February five and six.
    EXPECT_EQ(sixthWorkingDay(session, friday, "NSE"), QDate(2025, 2, 4));
    EXPECT_EQ(PenaltyDates::of(session, friday, "NSE").posting, QDate(2025, 1, 28)) << "PENALITYDAYS defaults to 1";
    db().execute(QStringLiteral("UPDATE %1 SET PENALITYDAYS = 2 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    // PENALITYDAYS counts calendar days, and a result on a closed day moves to the next working
    // day: the 24th plus 2 is Sunday the 26th, the 27th is a holiday, hence the 28th. Two working
    // days would give the 29th.
    EXPECT_EQ(PenaltyDates::of(session, friday, "NSE").posting, QDate(2025, 1, 28));
    EXPECT_EQ(PenaltyDates::of(session, QDate(2025, 1, 21), "NSE").posting, QDate(2025, 1, 23));
}

}  // namespace
