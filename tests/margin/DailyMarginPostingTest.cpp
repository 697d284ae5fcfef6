/*
 * Checks the margin amount rule on its own and then runs DailyMarginPosting from the request to
 * the ledger, with EMARG as control account. The fixture writes margin rows for two days; a test
 * fills in a request, run() puts its questions to `answers`, and nets(), rows() and count() read
 * PARTYTRN afterwards. A posting replaces the lines its margin date already holds and takes back
 * those of the previous margin date, so the nets show the latest day alone. The ledger and the
 * counters in `answers` last for a whole test and add up over its postings. The last test has two
 * postings meet on separate connections.
 */
#include "TestDatabase.h"
#include "common/DataLock.h"
#include "margin/DailyMarginPosting.h"
#include "margin/MarginAmountRule.h"

#include <thread>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate kDay0(2026, 12, 14), kDay1(2026, 12, 15), kDay2(2026, 12, 16);

TEST(MarginAmountRule, TheBoxesGiveTheAmountsWorkedByHand) {
    const std::map<QString, double> row{
        {"MARGIN", 1000}, {"SPLMGN1", 100}, {"NET_BUY_PREMIUM", 50}, {"MTMLOSS", 30}, {"TOTALMGN", 980}};
    struct Case {
        bool special, premium, mtmLoss, qutav;
        double amount;
    };
    // With no box ticked the loss comes off: 1000 - 30 = 970. Special alone takes off 100 more
    // (870), premium alone 50 more (920), and mtmLoss alone leaves the full 1000. Two of these
    // three together take off all three amounts, whichever two they are: 1000 - 100 - 50 - 30 =
    // 820. qutav alone gives TOTALMGN, 980, but has no effect once mtmLoss is ticked.
    const Case cases[] = {
        {false, false, false, false, 970}, {false, false, false, true, 980},  {false, true, false, false, 920},
        {true, false, false, false, 870},  {false, false, true, false, 1000}, {false, false, true, true, 1000},
        {true, true, false, false, 820},   {true, false, true, false, 820},   {false, true, true, false, 820},
        {true, true, true, true, 820},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarginAmountRule::of(c.special, c.premium, c.mtmLoss, c.qutav).amount(row), c.amount)
            << c.special << c.premium << c.mtmLoss << c.qutav;
    EXPECT_EQ(MarginAmountRule::of(false, false, false, false).amount({{"MARGIN", 5}}), 5) << "a missing value is 0";
}

// Each question is counted before the preset reply is given, so a test can tell a question never
// asked from one answered yes. A no to `proceed` ends the run as Declined, a no to `ok` as
// Cancelled.
struct Answers : MarginPostingPrompts {
    bool proceed = true, ok = true;
    int asked = 0, confirmed = 0;
    bool proceedWithoutPreviousDate() override { return ++asked, proceed; }
    bool confirm() override { return ++confirmed, ok; }
};

class DailyMarginPostingTest : public test::DatabaseTest {
protected:
    DailyMarginPostingTest() {
        for (const char* code : {"C1", "C2", "C3", "MA2", "EMARG"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Name ") + code}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}, {"DAILYMARGINACCOUNTCODE", "MA2"}});
        // The N keeps C3 out of the posting: his 300 appears in none of the expected nets.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C3"}, {"EXCHANGE", "NSE"}, {"MTMPOSTINGAPPLIED_MG13", "N"}});
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
        mode("N");
        // Day 1 brings EMARG to 1000 + 500 = 1500 and day 2 to 1200.25 + 700 = 1900.25, both on
        // the credit side.
        margin(kDay1, "C1", 1000, 100);
        margin(kDay1, "C2", 500, 0);
        margin(kDay1, "C3", 300, 0);
        margin(kDay2, "C1", 1200.25, 0);
        margin(kDay2, "C2", 0, 50);  // peak alone, no margin
        margin(kDay2, "C2", 700, 0);
    }

    // REVMARGSINGLE shapes the control side: N writes a control line for each client line, Y a
    // single one for the whole day. Another value is refused.
    void mode(const char* contra) {
        db().execute(
            QStringLiteral("UPDATE %1 SET REVMARGSINGLE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
            {QString::fromLatin1(contra)});
    }

    // The table can be chosen because interest futures have their margins in a table of their own
    // with these same columns.
    void margin(const QDate& day, const char* client, double amount, double peak,
                const schema::Table& t = tables::CUMARGIN) {
        insert(t, {{"WDATE", day},
                   {"EXCHANGE", "NSE"},
                   {"FILETYPE", "MG13"},
                   {"CLIENTCD", client},
                   {"MARGIN", amount},
                   {"PEAKMGN", peak},
                   {"SLNO", ++serial}});
    }

    // Margin date and posting date agree unless a test changes postingDate afterwards. batchMode
    // is left alone, so a test that wants no confirm() sets it itself.
    MarginPostingRequest request(const QDate& day, const QDate& previous) const {
        MarginPostingRequest r;
        r.exchange = QStringLiteral("NSE");
        r.marginDate = r.postingDate = day;
        r.revMarginDate = previous;
        r.controlAccount = QStringLiteral("EMARG");
        r.includeMtmLoss = true;  // the amount is MARGIN
        r.userId = QStringLiteral("CLERK");
        return r;
    }

    MarginPostingResult post(const MarginPostingRequest& r) { return DailyMarginPosting(session).run(r, answers); }

    // Each account's debits less credits over the margin lines.
    QStringList nets(const QString& where = QStringLiteral("1 = 1")) {
        // Debits count as positive here, the other way round from nets() in the commodity tests.
        // The condition follows an AND without parentheses, so one that contains OR must bring its
        // own.
        return rows(QStringLiteral("SELECT PARTY_CD, SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE BILLNO = 'CDSMarg' AND %2 "
                                   "GROUP BY PARTY_CD ORDER BY PARTY_CD")
                        .arg(table(tables::PARTYTRN), where));
    }

    // Control numbers whose lines do not balance.
    qint64 unbalancedNumbers() {
        // Means something only where a client line and its control line share a number, as in mode
        // N. In mode Y one control line faces several clients, so there only the ledger's total is
        // compared.
        return rows(QStringLiteral("SELECT CONTROLNO FROM %1 GROUP BY CONTROLNO HAVING SUM(DEBIT) <> SUM(CREDIT)")
                        .arg(table(tables::PARTYTRN)))
            .size();
    }

    Answers answers;
    int serial = 0;
};

TEST_F(DailyMarginPostingTest, DayTwoReversesDayOneInBothContraModes) {
    for (const char* contra : {"N", "Y"}) {
        // Without this the second mode would start on top of the first one's lines.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::PARTYTRN)));
        mode(contra);
        MarginPostingRequest day1 = request(kDay1, kDay0);
        day1.batchMode = true;
        ASSERT_EQ(post(day1).end, MarginPostingResult::End::Committed) << contra;
        EXPECT_EQ(nets(), (QStringList{"C1|1000", "EMARG|-1500", "MA2|500"})) << contra;
        const MarginPostingResult r = post(request(kDay2, kDay1));
        ASSERT_EQ(r.end, MarginPostingResult::End::Committed) << contra << r.message.text.toStdString();
        // `answers` is not reset between the modes, so the count is 1 after N and 2 after Y, one
        // for each posting of day 2.
        EXPECT_EQ(answers.confirmed, contra == QLatin1String("N") ? 1 : 2) << "batch mode asks nothing";
        // C1 was debited 1000 on day 1; day 2 credits the 1000 and debits 1200.25. The nets agree
        // in both modes because the mode changes only how the control side is split into lines.
        EXPECT_EQ(nets(), (QStringList{"C1|1200.25", "EMARG|-1900.25", "MA2|700"})) << contra;
        EXPECT_EQ(rows(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1").arg(table(tables::PARTYTRN))),
                  QStringList{"0"});
        if (QLatin1String(contra) == QLatin1String("N")) {
            EXPECT_EQ(unbalancedNumbers(), 0);
        }
        EXPECT_EQ(count(tables::PARTYTRN, "CONTROLNO IS NULL"), 0);
    }
    // Mode Y: one control line for the day and one for its reversal, dated
    // by TR_DATE so that the margin check sees them.
    const QString single = QStringLiteral(
        "SELECT NARR, DEBIT, CREDIT FROM %1 WHERE PARTY_CD = 'EMARG' AND VALUE_DATE = ? AND TR_DATE = ?");
    // Both control lines have day 2 as VALUE_DATE, the margin date being posted. TR_DATE tells
    // them apart: day 2 for the new margin, day 1 for the one taken back.
    EXPECT_EQ(rows(single.arg(table(tables::PARTYTRN)), {kDay2, kDay2}),
              QStringList{"CDS Exposure Margin-(16-12-2026)-MG13|0|1900.25"});
    EXPECT_EQ(rows(single.arg(table(tables::PARTYTRN)), {kDay2, kDay1}),
              QStringList{"CDS Reverse Expo. Margin -(15-12-2026)|1500|0"});
}

// Older data holds some clients' settings twice: each client's margin posts
// once, to his own account or the one his settings name, and C3 stays out.
TEST_F(DailyMarginPostingTest, TwinSettingsRowsPostAClientsMarginOnce) {
    for (const char* client : {"C1", "C2", "C3"})
        twinSettingsRow(QString::fromLatin1(client), QStringLiteral("NSE"));
    MarginPostingRequest r = request(kDay1, kDay0);
    r.batchMode = true;
    ASSERT_EQ(post(r).end, MarginPostingResult::End::Committed);
    // Settings rows that each posted would give C1|2000 and MA2|1000.
    EXPECT_EQ(nets(), (QStringList{"C1|1000", "EMARG|-1500", "MA2|500"}));
}

TEST_F(DailyMarginPostingTest, TheLinesCarryTheirColumnsAndNarrations) {
    MarginPostingRequest r = request(kDay2, kDay1);
    r.batchMode = true;
    // A posting date of its own separates the three date columns: WDATE is the 17th, VALUE_DATE
    // stays at the 16th, and TR_DATE is the 16th on new lines and the 15th on the reversal.
    r.postingDate = QDate(2026, 12, 17);
    post(request(kDay1, kDay0));
    post(r);
    const QString columns = QStringLiteral(
        "SELECT PARTY_CD, NARR, DEBIT, CREDIT, ETAX_CLIENT, TRN_FLAG, CHQNO, MARGINFLAG, SCRIPCD, SEGMENT, TRN_TYPE "
        "FROM %1 "
        "WHERE VALUE_DATE = ? AND WDATE = ? AND TR_DATE = ? AND PARTY_CD IN ('C1', 'EMARG') ORDER BY PARTY_CD, NARR");
    // C2's row with a peak but no margin leaves no line: EMARG shows his 700 and no zero entry.
    // The control line has C2's name in NARR but the account MA2 in ETAX_CLIENT.
    EXPECT_EQ(rows(columns.arg(table(tables::PARTYTRN)), {kDay2, r.postingDate, kDay2}),
              (QStringList{"C1|CDS Daily Margin(16-12-2026) (NSE)-MG13|1200.25|0|~|~|~|MG13|CDSMAR|NSE-SX|M",
                           "EMARG|CLNT:Name C1-MG13|0|1200.25|C1|~|~|MG13|CDSMAR|NSE-SX|M",
                           "EMARG|CLNT:Name C2-MG13|0|700|MA2|~|~|MG13|CDSMAR|NSE-SX|M"}));
    // The reversal goes by the account posted to and not by the client, so C2's 500 comes back
    // under the name of MA2.
    EXPECT_EQ(rows(columns.arg(table(tables::PARTYTRN)), {kDay2, r.postingDate, kDay1}),
              (QStringList{"C1|CDS RevDlyMarg of 15-12-2026 (NSE)-MG13|0|1000|~|~|~|MG13|CDSMAR|NSE-SX|M",
                           "EMARG|CLNT:Name C1 (NSE)|1000|0|~|~|~|MG13|CDSMAR|NSE-SX|M",
                           "EMARG|CLNT:Name MA2 (NSE)|500|0|~|~|~|MG13|CDSMAR|NSE-SX|M"}));
}

TEST_F(DailyMarginPostingTest, CancelAtConfirmRePostAndDelete) {
    post(request(kDay1, kDay0));
    const QStringList day1 = nets();
    // `proceed` stays true, so the run gets as far as the last question before it is called off.
    answers.ok = false;
    EXPECT_EQ(post(request(kDay2, kDay1)).end, MarginPostingResult::End::Cancelled);
    EXPECT_EQ(nets(), day1) << "Cancel leaves the ledger as it was";
    answers.ok = true;
    post(request(kDay2, kDay1));
    // Taken after the first posting of day 2. If the second one added to it instead of replacing
    // it, the count would grow.
    const qint64 lines = count(tables::PARTYTRN);
    post(request(kDay2, kDay1));
    EXPECT_EQ(count(tables::PARTYTRN), lines) << "a re-post replaces the day's lines";

    // A customer posting's line of the day stays; "Delete" takes the rest.
    insert(tables::PARTYTRN, {{"PARTY_CD", "C1"},
                              {"VALUE_DATE", kDay2},
                              {"WDATE", kDay2},
                              {"BILLNO", "CDSMarg"},
                              {"TRN_TYPE", "M"},
                              {"EXCHANGE", "NSE"},
                              {"MTYPE", "MG13"},
                              {"DEBIT", 5},
                              {"CREDIT", 0}});
    MarginPostingRequest remove = request(kDay2, kDay1);
    remove.deleteOnly = true;
    const MarginPostingResult deleted = post(remove);
    EXPECT_EQ(deleted.end, MarginPostingResult::End::Deleted);
    EXPECT_EQ(deleted.message.text, QStringLiteral("MG13 Posting Cancelled Successfully!"));
    // Daily lines leave MTYPE null, and that sets them apart from the customer line on the same
    // date and BILLNO. Day 2's reversal goes with its lines, so day 1 stands again.
    EXPECT_EQ(nets(QStringLiteral("MTYPE IS NULL")), day1);
    EXPECT_EQ(count(tables::PARTYTRN, "MTYPE IS NOT NULL"), 1);
}

TEST_F(DailyMarginPostingTest, RefusalsWriteNothing) {
    insert(tables::CUTRNMAST, {{"TRADE_DATE", QDate(2026, 12, 12)}, {"EXCHANGE", "NSE"}});
    insert(tables::CUTRNMAST, {{"TRADE_DATE", kDay1}, {"EXCHANGE", "USE"}});
    struct Case {
        std::function<void(MarginPostingRequest&)> change;
        const char* title;
        const char* text;
    };
    // Each case spoils one thing in a request for day 1 that would otherwise post. 13 December
    // 2026 is a Sunday.
    const Case cases[] = {
        {[](MarginPostingRequest& r) { r.marginDate = {}; }, "Message", "Margin Date is Missing!"},
        {[](MarginPostingRequest& r) { r.revMarginDate = {}; }, "Message", "Reverse Margin Date is Missing!"},
        {[](MarginPostingRequest& r) { r.postingDate = {}; }, "Message", "Posting Date is Missing!"},
        {[](MarginPostingRequest& r) { r.controlAccount.clear(); }, "Message", "Control A/c is Missing!"},
        {[](MarginPostingRequest& r) { r.controlAccount = QStringLiteral("NOACC"); }, "Validate",
         "Invalid Control A/c!"},
        {[](MarginPostingRequest& r) { r.marginDate = QDate(2026, 12, 13); }, "Validate",
         "Margin Date is not Working Day! Pls Check Margin Date "},
        {[](MarginPostingRequest& r) { r.exchange = QStringLiteral("USE"); }, "Validate",
         "REVMARGSINGLE of USE must be Y or N!"},
        {[this](MarginPostingRequest&) {
             // This case changes the database and not the request, so it has to stay last: the
             // lock would still hold for a case after it. Set to day 2, it closes the earlier day
             // 1 as well.
             db().execute(
                 QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay2});
         },
         "Validate", kDataLockedMessage},
    };
    db().execute(QStringLiteral("UPDATE %1 SET REVMARGSINGLE = 'X' WHERE EXCHANGE = 'USE'").arg(table(tables::CUPARA)));
    for (const Case& c : cases) {
        MarginPostingRequest r = request(kDay1, kDay0);
        c.change(r);
        const MarginPostingResult result = post(r);
        EXPECT_EQ(result.end, MarginPostingResult::End::Refused) << c.text;
        EXPECT_EQ(result.message.title + u':' + result.message.text,
                  QString::fromLatin1(c.title) + u':' + QString::fromLatin1(c.text));
        EXPECT_TRUE(result.failed());
    }
    EXPECT_EQ(count(tables::PARTYTRN), 0);
    // A refused request never gets as far as the question to confirm.
    EXPECT_EQ(answers.confirmed, 0);
}

// A posting of one kind over a day that holds only another would post no
// client and still take back the day before: refused, naming both kinds.
TEST_F(DailyMarginPostingTest, ADayOfAnotherKindOnlyIsRefusedNamingBoth) {
    ASSERT_EQ(post(request(kDay1, kDay0)).end, MarginPostingResult::End::Committed);
    const QStringList before = nets();
    // Turns both of C2's rows and C1's row for day 2 into MG12; day 1 stays MG13.
    db().execute(QStringLiteral("UPDATE %1 SET FILETYPE = 'MG12' WHERE WDATE = ?").arg(table(tables::CUMARGIN)),
                 {kDay2});
    const MarginPostingResult refused = post(request(kDay2, kDay1));
    EXPECT_EQ(refused.end, MarginPostingResult::End::Refused);
    EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(refused.message.text,
              QStringLiteral("No MG13 margins of NSE for 16-12-2026 to post: the day holds MG12 margins only!"));
    // Had the posting gone through, day 1's 1000 and 500 would have been taken back with nothing
    // put in their place.
    EXPECT_EQ(nets(), before);

    // Day 1 has no MG12 posting to take back. `proceed` is true, so a question about that would
    // not stop the run.
    MarginPostingRequest mg12 = request(kDay2, kDay1);
    mg12.fileType = QStringLiteral("MG12");
    EXPECT_EQ(post(mg12).end, MarginPostingResult::End::Committed) << "its own kind posts";
}

// A first margin day has no earlier posting to take back.
TEST_F(DailyMarginPostingTest, AFirstMarginDayPostsWithoutAReversal) {
    EXPECT_FALSE(DailyMarginPosting::postedBefore(session, QStringLiteral("NSE"), QStringLiteral("MG13"), kDay1));
    MarginPostingRequest r = request(kDay1, {});
    EXPECT_EQ(post(r).message.text, QStringLiteral("Reverse Margin Date is Missing!"));
    // An empty previous date is refused by itself; only this flag lets the posting go ahead with
    // nothing to take back, and then without a question.
    r.withoutReversal = true;
    ASSERT_EQ(post(r).end, MarginPostingResult::End::Committed);
    EXPECT_EQ(answers.asked, 0);
    // The pattern covers both wordings of a reversal, "CDS RevDlyMarg" on client lines and "CDS
    // Reverse Expo." on the single control line.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("NARR LIKE 'CDS Rev%'")), 0);
    EXPECT_GT(count(tables::PARTYTRN), 0);
    EXPECT_EQ(unbalancedNumbers(), 0);
    // Day 1 now counts as an earlier posting when seen from day 2.
    EXPECT_TRUE(DailyMarginPosting::postedBefore(session, QStringLiteral("NSE"), QStringLiteral("MG13"), kDay2));
}

TEST_F(DailyMarginPostingTest, AnUnpostedPreviousDateIsAskedAboutInBatchModeToo) {
    margin(kDay0, "C1", 10, 0);
    post(request(kDay0, kDay0.addDays(-1)));  // an earlier day: the ledger has margin lines
    MarginPostingRequest r = request(kDay2, kDay1);
    // Batch mode skips confirm() but not this question, since the answer changes the books: to go
    // on is to post day 2 with nothing taken back for day 1.
    r.batchMode = true;
    answers.proceed = false;
    EXPECT_EQ(post(r).end, MarginPostingResult::End::Declined);
    EXPECT_EQ(answers.asked, 1);
    EXPECT_EQ(count(tables::PARTYTRN, "VALUE_DATE = ?", {kDay2}), 0);
    answers.proceed = true;
    EXPECT_EQ(post(r).end, MarginPostingResult::End::Committed);
    EXPECT_EQ(answers.asked, 2);
}

TEST_F(DailyMarginPostingTest, PeakLinesNetToNothingOnTheirDateAndStayOutOfTheNextReversal) {
    for (const QDate& day : {kDay1, kDay2}) {
        MarginPostingRequest r = request(day, day.addDays(-1));
        r.peakMargin = true;
        // Peak lines do not follow this date. The query below finds them with WDATE, VALUE_DATE
        // and TR_DATE all on the margin date, while ordinary lines take the posting date as their
        // WDATE.
        r.postingDate = day.addDays(5);
        post(r);
    }
    // Two lines to a code: the one client with a peak that day, C1 with 100 and then C2 with 50,
    // and the control account. PEAKO takes PEAKN back on the same date, so the next day finds
    // nothing of it to reverse.
    for (const QDate& day : {kDay1, kDay2})
        EXPECT_EQ(
            rows(QStringLiteral("SELECT CHQNO, SUM(DEBIT) - SUM(CREDIT), COUNT(*) FROM %1 WHERE CHQNO IS NOT NULL "
                                "AND WDATE = ? AND VALUE_DATE = ? AND TR_DATE = ? GROUP BY CHQNO ORDER BY CHQNO")
                     .arg(table(tables::PARTYTRN)),
                 {day, day, day}),
            (QStringList{"PEAKN|0|2", "PEAKO|0|2"}));
    EXPECT_EQ(nets(QStringLiteral("CHQNO IS NULL")), (QStringList{"C1|1200.25", "EMARG|-1900.25", "MA2|700"}));
    // MA2 carries C2's peak, and the line that takes it back is a credit, hence the debit of 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT NARR, DEBIT FROM %1 WHERE CHQNO = 'PEAKO' AND PARTY_CD = 'MA2'")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"CDS RevDlyMarg of 16-12-2026 (NSE)-MG13|0"});
    EXPECT_EQ(unbalancedNumbers(), 0);
}

TEST_F(DailyMarginPostingTest, InterestFuturesAndTheOrdinaryRunKeepApart) {
    margin(kDay1, "C1", 40, 0, tables::CUMARGIN_INTFUT);
    MarginPostingRequest futures = request(kDay1, kDay0);
    futures.interestFutures = true;
    post(futures);
    post(request(kDay1, kDay0));
    // The ordinary posting of the same day ran afterwards and left these lines alone; TRN_FLAG
    // marks them as futures.
    EXPECT_EQ(nets(QStringLiteral("TRN_FLAG = 'I'")), (QStringList{"C1|40", "EMARG|-40"}));
    MarginPostingRequest remove = request(kDay1, kDay0);
    remove.deleteOnly = true;
    post(remove);
    // nets() without a condition covers both runs: the ordinary 1000 and 500 are gone, the
    // futures' 40 remains.
    EXPECT_EQ(nets(), (QStringList{"C1|40", "EMARG|-40"}));
}

}  // namespace

// A second workstation posting the exchange while the first holds its
// posting open at "Confirm": on a server it is refused at once and writes
// nothing; an embedded company's one writer makes it wait for the first's
// commit. Either way the day ends with one set of lines.
TEST_F(DailyMarginPostingTest, ASecondWorkstationPostingTheExchangeMeanwhileIsRefusedOrWaits) {
    // Filled by the other thread and read here only after join(), which puts the write before the
    // read.
    MarginPostingResult second;
    std::thread other;
    const auto postElsewhere = [&] {
        // The thread has its own Session, connection and answers, because the fixture's are in use
        // by the first posting.
        Session s;
        s.con3 = database.connect();
        s.user = s.vars.accUser = owner();
        Answers its;
        MarginPostingRequest r = request(kDay1, kDay0);
        r.batchMode = true;
        second = DailyMarginPosting(s).run(r, its);
    };
    const bool server = test::testEngine() == db::Engine::Postgres;
    // Runs `meanwhile` while the first posting waits for its answer with nothing committed yet,
    // and then answers like the base class.
    struct HeldOpen : Answers {
        std::function<void()> meanwhile;
        bool confirm() override {
            meanwhile();
            return Answers::confirm();
        }
    } first;
    first.meanwhile = [&] {
        other = std::thread(postElsewhere);
        // The join belongs here only on a server, where the second posting is turned away at once.
        // On an embedded database it waits for the write lock, which the first gives up only after
        // confirm() has returned, so each would wait for the other.
        if (server) {
            other.join();
            EXPECT_EQ(second.end, MarginPostingResult::End::Refused);
            EXPECT_EQ(second.message.title + u':' + second.message.text,
                      QStringLiteral("Validate:Margin Posting of NSE is in progress on another workstation!"));
        }
    };
    // An EXPECT, because an ASSERT that failed here would leave the test with the thread still
    // joinable, and destroying such a std::thread terminates the program.
    EXPECT_EQ(DailyMarginPosting(session).run(request(kDay1, kDay0), first).end, MarginPostingResult::End::Committed);
    if (!server) {
        other.join();
        EXPECT_EQ(second.end, MarginPostingResult::End::Committed) << second.message.text.toStdString();
    }
    // On an embedded database the second posting has replaced the first one's lines for the day;
    // on a server it wrote none. Both leave a single 1500 on EMARG.
    EXPECT_EQ(nets(), (QStringList{"C1|1000", "EMARG|-1500", "MA2|500"}));
    EXPECT_EQ(unbalancedNumbers(), 0);
    // Once the first has committed, the exchange is free again.
    MarginPostingRequest again = request(kDay1, kDay0);
    again.batchMode = true;
    EXPECT_EQ(post(again).end, MarginPostingResult::End::Committed);
    EXPECT_EQ(nets(), (QStringList{"C1|1000", "EMARG|-1500", "MA2|500"}));
}
