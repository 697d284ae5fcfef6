/*
 * Posts one day's advances through post() and then posts it again, deletes it or makes the run
 * fail, checking what is left in the ledger, vouchers, schemes and last-date marker. The
 * constructor enters four clients whose schemes take different paths through the run. The tests
 * snapshot the tables with books() before and after a run and compare whole snapshots, so an
 * unexpected change in any of those tables shows. The fixture's exchange and day steer the
 * helpers, so a test that switches exchange must switch it back before it acts on the first one
 * again.
 */
#include "AdvancePostingTest.h"
#include "OtherWorkstation.h"
#include "common/DateText.h"

using namespace velto;
using namespace velto::billing;
using velto::test::TestScheme;

namespace {

// A day with every kind of posting: transfers, a forfeiture, a renewal at
// a scheme's end and one of a used-up advance.
class AdvanceDeletionTest : public test::AdvancePostingTest {
protected:
    // The base constructor has already set day to 5 August 2019, so dates here can be given
    // relative to it.
    AdvanceDeletionTest() {
        for (const char* code : {"D01", "D02", "D03", "D04"})
            schemeClient(QString::fromLatin1(code));
        scheme({QStringLiteral("D01"), {2019, 7, 1}, {2019, 9, 30}});
        linkLine(QStringLiteral("D01"), 10000, {2019, 7, 1});
        // 1000 of brokerage with 18 per cent GST moves 1180 out of the 10000 held, so this scheme
        // keeps a balance and runs on.
        brokerage(QStringLiteral("D01"), 1000, day);
        // Ends on the posting day with no brokerage against it, so the whole 2360 is still there
        // to forfeit, and the renewal type asks for a following scheme.
        scheme({QStringLiteral("D02"), {2019, 5, 6}, day, 10000, "END-OF-SCHEME", 3});
        linkLine(QStringLiteral("D02"), 2360, {2019, 5, 6});
        // Itself a renewal: its end is a full period from its start.
        scheme({QStringLiteral("D03"), {2019, 5, 16}, {2019, 11, 16}, 5000, "END-OF-BROKERAGE", 6});
        // Only 500 is held against the 1180 the brokerage would take, so the transfer is capped
        // and empties the advance. That is what triggers an END-OF-BROKERAGE renewal long before
        // November.
        linkLine(QStringLiteral("D03"), 500, {2019, 5, 16});
        brokerage(QStringLiteral("D03"), 1000, day);
        // Entered in the scheme master to end one day before a full period:
        // running, not cut today, its end stays.
        scheme({QStringLiteral("D04"), {2019, 7, 1}, {2019, 12, 31}, 5000, "END-OF-BROKERAGE", 6});
        // No brokerage is entered for this client, so its 5000 stays whole and neither a cut nor a
        // renewal is due.
        linkLine(QStringLiteral("D04"), 5000, {2019, 7, 1});
    }
};

// Runs three steps on the same data: post, post again, delete. The second snapshot must equal the
// first, and the last must equal the one taken before anything was posted, apart from the marker.
TEST_F(AdvanceDeletionTest, ARepostLeavesTheSameBooksAndDeleteOnlyTheBooksBefore) {
    const QStringList before = books();
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    const QStringList posted = books();
    // The used-up scheme is cut to end on the posting day and its former end, 16 November, is kept
    // in ADVBROKENDDATE_OLD, from which a deletion can give it back. The renewal starts the next
    // day, 6 August, and runs six months to 6 February.
    EXPECT_EQ(schemes(QStringLiteral("D03")), (QStringList{"16-05-2019|05-08-2019|16-11-2019|JV1-1605|16-05-2019",
                                                           "06-08-2019|06-02-2020|~|JV1-0608|06-08-2019"}));
    // Two rows are the ended scheme and its renewal.
    EXPECT_EQ(count(tables::ADVANCEBROKMST, QStringLiteral("ADVCLIENTCD = 'D02'")), 2);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("PARTY_CD = 'LD02' AND SBILLNO = 'FORFEIT'")), 1);

    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    EXPECT_EQ(books(), posted) << "the day's postings replaced, not doubled";

    // The last argument asks for deletion only: the day's postings go and no new ones are made.
    const AdvancePostingResult deleted = post(day, AdvanceBasis::TradeDate, true);
    ASSERT_EQ(deleted.result.outcome, Outcome::Done);
    EXPECT_EQ(deleted.result.message.text, QStringLiteral("Advance Posting Deletion Successfully"));
    EXPECT_EQ(deleted.lastDate, day.addDays(-1));
    // No posting had run when the first snapshot was taken, so it holds no marker row, while a
    // deletion leaves one set to the previous day. The appended entry stands for that row and
    // keeps both lists the same length.
    QStringList expected = before;
    expected.append(QStringLiteral("2019-08-04 00:00:00"));
    QStringList now = books();
    // The marker's form differs by engine: compare its day.
    now.removeLast();
    // books() reads the marker table last, so dropping the final entry of each list removes just
    // the marker. Its value is checked as a date through lastPostingDate() below.
    expected.removeLast();
    EXPECT_EQ(now, expected) << "everything of the day undone, the cut scheme's end given back";
    EXPECT_EQ(AdvancePostingRun::lastPostingDate(session), day.addDays(-1));
}

// The deletion must pick out just the day's own postings of the one exchange. Three neighbours are
// set up to be caught by a looser match: a hand-entered scheme, another exchange's posting and the
// previous day's posting.
TEST_F(AdvanceDeletionTest, OtherDaysExchangesAndLookAlikesStay) {
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    // A hand-entered scheme that looks like a renewal of the day, and the
    // same client's scheme on another exchange.
    schemeClient(QStringLiteral("H01"));
    scheme({QStringLiteral("H01"), day.addDays(1), AddMonths(day.addDays(1), 6), 5000, "END-OF-BROKERAGE", 6});
    // scheme() numbers a row from its start date, which gives JV1-0608 here. The number is changed
    // to JV9-0608, which still has the form of a renewal's number for 6 August, and the ledger
    // line below carries the same one.
    db().execute(QStringLiteral("UPDATE %1 SET ADVJVNO = 'JV9-0608' WHERE ADVCLIENTCD = 'H01'")
                     .arg(table(tables::ADVANCEBROKMST)));
    insert(tables::PARTYTRN, {{"PARTY_CD", "H01"},
                              {"WDATE", day.addDays(1)},
                              {"BILLNO", "JV9-0608"},
                              {"DEBIT", 5000},
                              {"CREDIT", 0},
                              {"POSTED", "A"},
                              {"EXCHANGE", exchange}});
    schemeClient(QStringLiteral("M01"));
    scheme({QStringLiteral("M01"), {2019, 7, 1}, {2019, 9, 30}}, QStringLiteral("MCX"));
    linkLine(QStringLiteral("M01"), 10000, {2019, 7, 1}, QStringLiteral("MCX"));
    // post() and brokerage() work on the fixture's current exchange, so it is switched for the MCX
    // posting.
    exchange = QStringLiteral("MCX");
    brokerage(QStringLiteral("M01"), 1000, day);
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    // Without switching back, the deletion further down would run for MCX and remove the lines
    // this test expects to keep.
    exchange = QStringLiteral("NSE");
    const QStringList mcx = dayLines(QStringLiteral("EXCHANGE = 'MCX'"));
    // One transfer makes two lines, the link account's debit and the client's credit.
    ASSERT_EQ(mcx.size(), 2);
    // An earlier day's transfer stays too.
    brokerage(QStringLiteral("D01"), 100, day.addDays(-1));
    ASSERT_EQ(post(day.addDays(-1)).result.outcome, Outcome::Done);
    // Taken after the earlier day has been posted, since the 118 moved for D01 on 4 August is what
    // must survive the deletion of 5 August.
    const QStringList earlier = dayLines(QStringLiteral("VALUE_DATE = ?"), {day.addDays(-1)});

    ASSERT_EQ(post(day, AdvanceBasis::TradeDate, true).result.outcome, Outcome::Done);
    EXPECT_EQ(dayLines(QStringLiteral("EXCHANGE = 'MCX'")), mcx);
    EXPECT_EQ(dayLines(QStringLiteral("VALUE_DATE = ?"), {day.addDays(-1)}), earlier);
    EXPECT_EQ(count(tables::ADVANCEBROKMST, QStringLiteral("ADVCLIENTCD = 'H01'")), 1) << "no renewal's lines: kept";
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("PARTY_CD = 'H01'")), 1);
    EXPECT_EQ(schemes(QStringLiteral("D04")), QStringList{"01-07-2019|31-12-2019|~|JV1-0107|01-07-2019"});
}

// While another workstation posts the exchange's day, this one is refused
// and changes nothing; two at one moment leave the books of one posting.
TEST_F(AdvanceDeletionTest, TwoWorkstationsPostTheDayOnce) {
    const QStringList before = books();
    {
        // Holds the lock name for advance posting on NSE. The enclosing braces end this object's
        // life before the next post(), which is expected to go through.
        const test::OtherWorkstation other(database, db(), QStringLiteral("advance:NSE"));
        ASSERT_TRUE(other.holds);
        // Deleting is refused just as posting is, because both change the same day's books.
        for (const bool deleteOnly : {false, true}) {
            const AdvancePostingResult r = post(day, AdvanceBasis::TradeDate, deleteOnly);
            EXPECT_EQ(r.result.outcome, Outcome::Refused);
            EXPECT_EQ(r.result.message.title, QStringLiteral("Validate"));
            EXPECT_EQ(r.result.message.text,
                      QStringLiteral("Advance Posting of NSE is in progress on another workstation!"));
            EXPECT_EQ(books(), before);
        }
    }
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    const QStringList posted = books();

    // Two workstations posting the day again at one moment: the books of
    // one posting.
    Outcome outcomes[2];
    // The callback builds its own request and runs it on the session it is handed, because post()
    // would use the fixture's session in both threads. Each call writes only its own element of
    // outcomes, so the array needs no lock.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        billing::AdvancePostingRequest r;
        r.exchange = exchange;
        r.date = day;
        r.forfeitAccount = QStringLiteral("ADVCTRL");
        outcomes[i] = AdvancePostingRun(s).run(r).result.outcome;
    });
    // Which call wins is a matter of timing, so a refusal is as acceptable as Done. What must hold
    // is that neither fails and the books match a single posting.
    EXPECT_NE(outcomes[0], Outcome::Failed);
    EXPECT_NE(outcomes[1], Outcome::Failed);
    EXPECT_EQ(books(), posted);
}

TEST_F(AdvanceDeletionTest, DaysArePostedOneAfterAnother) {
    const QDate held(2019, 8, 5);
    struct Case {
        QDate date;
        bool runs;
    };
    // With 5 August held, the next day may be posted and so may the held day or an earlier one. 7
    // August is refused because 6 August would be skipped. The held date is the same for every
    // case and does not follow the earlier runs.
    const Case cases[] = {{{2019, 8, 6}, true}, {{2019, 8, 7}, false}, {{2019, 8, 5}, true}, {{2019, 8, 1}, true}};
    for (const Case& c : cases) {
        const AdvancePostingResult r = post(c.date, AdvanceBasis::TradeDate, false, held);
        EXPECT_EQ(r.result.outcome, c.runs ? Outcome::Done : Outcome::Refused) << c.date.toString().toStdString();
        if (!c.runs) {
            EXPECT_EQ(r.result.message.text, QStringLiteral("Invalid Posting Date: Previous Posting Date Missing"));
        }
    }
    // The marker follows the last run, even backwards: 1 August was posted last, although 6 August
    // had been posted before it.
    EXPECT_EQ(AdvancePostingRun::lastPostingDate(session), QDate(2019, 8, 1));
    EXPECT_EQ(post(QDate(2019, 8, 30)).result.outcome, Outcome::Done) << "a screen's first run: nothing held";

    // Built by hand because post() always fills in the forfeiture account, and this request must
    // go without one.
    billing::AdvancePostingRequest none;
    none.exchange = exchange;
    none.date = day;
    const AdvancePostingResult refused = billing::AdvancePostingRun(session).run(none);
    EXPECT_EQ(refused.result.outcome, Outcome::Refused);
    EXPECT_EQ(refused.result.message.text, QStringLiteral("Advance Control Code Not Defined"));
}

// A run that fails must leave no trace: the books and the marker stay as they stood just before
// it.
TEST_F(AdvanceDeletionTest, AFailureAfterTheDeletionLeavesEverythingAsItWas) {
    ASSERT_EQ(post(day).result.outcome, Outcome::Done);
    const QStringList posted = books();
    // Before GST the forfeiture's service tax goes to the exchange's
    // service-tax account: without one the posting is refused.
    parameters({{"STAXCD", QVariant()}, {"STAXPER", 15}});
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::STAXMST)));
    // The schemes were entered for 2019. Their start is moved to January 2017 so that they cover
    // the new posting date, and D02 is made to end on it so that a forfeiture falls due.
    db().execute(QStringLiteral("UPDATE %1 SET ADVBROKSTARTDATE = ?").arg(table(tables::ADVANCEBROKMST)),
                 {QDate(2017, 1, 1)});
    db().execute(
        QStringLiteral("UPDATE %1 SET ADVBROKENDDATE = ? WHERE ADVCLIENTCD = 'D02'").arg(table(tables::ADVANCEBROKMST)),
        {QDate(2017, 6, 1)});
    // Gives the link account a credit dated before the new posting date, as its other lines are
    // all from 2019.
    linkLine(QStringLiteral("D02"), 100, {2017, 1, 1});
    // Taken after the direct changes to the tables, so that the comparison covers only what the
    // failing run did.
    const QStringList ready = books();
    const AdvancePostingResult r = post(QDate(2017, 6, 1));
    EXPECT_EQ(r.result.outcome, Outcome::Failed);
    EXPECT_EQ(books(), ready);
    // The marker still shows 5 August from the first posting, so the failed run did not move it to
    // June 2017.
    EXPECT_EQ(AdvancePostingRun::lastPostingDate(session), day);
    Q_UNUSED(posted);
}

}  // namespace
