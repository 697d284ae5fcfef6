/*
 * Lists the advance brokerage schemes running on a day, filtered by days left or by share used,
 * and mails reminders to the clients listed. The fixture sets up schemes on either side of each
 * limit, with transfers for the share used. buildAdvanceStatus must run first, because it fills
 * the session's work table from which mailAdvanceReminders takes its clients. The mail tests use a
 * local SMTP peer to see what really went out, and a second session to check that lists stay
 * apart, that runs do not overlap and that nobody is reminded twice in a day.
 */
#include "AdvancePostingTest.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "billing/advance/AdvanceStatus.h"
#include "common/MailRun.h"

#include <QJsonObject>

using namespace velto;
using namespace velto::billing;

namespace {

// Schemes around 05-08-2019 (the fixture's day): A01 ends on it, A02 is
// pre-closed on it, A03 the day before, A04 starts the day after; A05 has
// an advance of 0; A06 has 30 days left and 95 % used; A07 no ledger lines.
class AdvanceStatusTest : public test::AdvancePostingTest {
protected:
    AdvanceStatusTest() {
        struct Scheme {
            const char* client;
            QDate start, end, preClosure;
            // Days left on 05-08-2019 are 0 for A01, 4 for A07, 5 for A05, 30 for A06 and 56 for
            // A02; the thresholds in the tests are chosen against these.
            double amount;
        } schemes[] = {
            {"A01", {2019, 5, 1}, {2019, 8, 5}, {}, 10000},
            {"A02", {2019, 7, 1}, {2019, 9, 30}, {2019, 8, 5}, 10000},
            {"A03", {2019, 7, 1}, {2019, 9, 30}, {2019, 8, 4}, 10000},
            {"A04", {2019, 8, 6}, {2019, 9, 30}, {}, 10000},
            {"A05", {2019, 8, 1}, {2019, 8, 10}, {}, 0},
            {"A06", {2019, 6, 1}, {2019, 9, 4}, {}, 10000},
            {"A07", {2019, 8, 1}, {2019, 8, 9}, {}, 1000},
        };
        for (const Scheme& s : schemes) {
            schemeClient(QString::fromLatin1(s.client));
            test::TestScheme t;
            t.client = QString::fromLatin1(s.client);
            t.start = s.start;
            t.end = s.end;
            t.preClosure = s.preClosure;
            t.amount = s.amount;
            scheme(t);
        }
        // A06's transfers: one after the day counts, a line of another kind
        // or outside the period does not.
        transfer("A06", 9000, {2019, 7, 1});
        // In all 9000 + 600 - 100 = 9500 counts, 95 % of 10000. The 600 falls after the as-on day
        // but before the scheme's end on 04-09-2019; the 5000 of 05-09-2019 comes a day too late,
        // and the 5000 flagged V is not a day's transfer.
        transfer("A06", 600, {2019, 9, 1});
        transfer("A06", -100, {2019, 9, 2});
        transfer("A06", 5000, {2019, 9, 5});
        transfer("A06", 5000, {2019, 7, 2}, QStringLiteral("V"));
        transfer("A01", 100, {2019, 6, 1});
    }
    // A day's transfer from the client's link account (a negative one gives back).
    void transfer(const char* client, double amount, const QDate& on, const QString& flag = QStringLiteral("G")) {
        // The line is on the link account, the client code with "L" before it. Use is a debit
        // there, so a negative amount is turned round and stored as a credit, never as a negative
        // debit.
        insert(tables::PARTYTRN, {{"PARTY_CD", QStringLiteral("L") + QLatin1String(client)},
                                  {"WDATE", on},
                                  {"VALUE_DATE", on},
                                  {"DEBIT", amount > 0 ? amount : 0},
                                  {"CREDIT", amount < 0 ? -amount : 0},
                                  {"BILLNO", "JV9-0101"},
                                  {"POSTED", "A"},
                                  {"TRN_FLAG", flag},
                                  {"EXCHANGE", exchange}});
    }
    // A null pointer stores NULL, which stands for a client without an address or without a
    // manager. This is an UPDATE, so the client must have been entered already.
    void contact(const char* client, const char* email, const char* rm) {
        db().execute(
            QStringLiteral("UPDATE %1 SET EMAILNO = ?, RMCODE = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
            {email ? QVariant(email) : QVariant(), rm ? QVariant(rm) : QVariant(), client});
    }
    // Keeps the order of the rows, so the comparisons also check that the list is sorted by client
    // code.
    static QStringList codes(const QList<AdvanceStatusRow>& rows) {
        QStringList out;
        for (const AdvanceStatusRow& r : rows)
            out << r.code;
        return out;
    }
    // The thresholds are passed as text, as typed: an empty one sets no limit, which is not the
    // same as 0.
    AdvanceStatusRequest request(bool withBrokerage, const char* days, const char* share) const {
        AdvanceStatusRequest r;
        r.asOn = day;
        r.withBrokerage = withBrokerage;
        r.daysText = QString::fromLatin1(days);
        r.consumedText = QString::fromLatin1(share);
        return r;
    }
};

TEST_F(AdvanceStatusTest, TheListTakesTheRunningSchemesByTheirThresholds) {
    // With days given, the share is not looked at: A01 is listed with 1 % used, and A06 is left
    // out with 95 % used but 30 days to go. Both limits include their own value, so "5" takes in
    // A05, "4" does not, and 95 still lists A06. Without the brokerage variant a share has no
    // effect.
    struct Case {
        const char* name;
        AdvanceStatusRequest request;
        QStringList listed;
    } cases[] = {
        {"within five days", request(false, "5", ""), {"A01", "A05", "A07"}},
        {"every running scheme", request(false, "", "80"), {"A01", "A02", "A05", "A06", "A07"}},
        {"days and share: the days decide", request(true, "5", "80"), {"A01", "A05", "A07"}},
        {"used up; an advance of 0 never is", request(true, "", "80"), {"A06"}},
        {"a share at its threshold", request(true, "", "95"), {"A06"}},
        {"above it", request(true, "", "95.01"), {}},
        {"days alone", request(true, "4", ""), {"A01", "A07"}},
        {"neither threshold", request(true, "", ""), {"A01", "A02", "A05", "A06", "A07"}},
        {"a days box that is no number counts 0", request(false, "x", ""), {"A01"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(buildAdvanceStatus(session, c.request)), c.listed) << c.name;

    // The code range includes both its ends. It needs both codes, and a lone from code gives an
    // empty list, not an open range.
    AdvanceStatusRequest range = request(false, "", "");
    range.fromClient = QStringLiteral("A05");
    range.toClient = QStringLiteral("A06");
    EXPECT_EQ(codes(buildAdvanceStatus(session, range)), (QStringList{"A05", "A06"}));
    range.toClient.clear();
    EXPECT_TRUE(buildAdvanceStatus(session, range).isEmpty()) << "a from code without a to code";
    // Without an as-on day no scheme can be judged to be running, so the list is empty.
    AdvanceStatusRequest noDay = request(false, "", "");
    noDay.asOn = {};
    EXPECT_TRUE(buildAdvanceStatus(session, noDay).isEmpty());
}

TEST_F(AdvanceStatusTest, TheBrokerageVariantCountsTheTransfersOfTheWholePeriod) {
    const QList<AdvanceStatusRow> listed = buildAdvanceStatus(session, request(true, "", ""));
    ASSERT_EQ(listed.size(), 5);
    // Looks a row up by client code, so the checks below do not depend on its position in the
    // list.
    const auto of = [&](const char* code) {
        for (const AdvanceStatusRow& r : listed)
            if (r.code == QLatin1String(code))
                return r;
        return AdvanceStatusRow{};
    };
    EXPECT_EQ(of("A06").consumed, 9500);
    EXPECT_EQ(of("A06").unused(), 500);
    EXPECT_DOUBLE_EQ(*of("A06").consumedShare(), 95);
    // Counted from the as-on day to the scheme's end: 26 days to 31 August and 4 more to 4
    // September. A scheme that ends on the day itself has 0.
    EXPECT_EQ(of("A06").remainingDays, 30);
    EXPECT_EQ(of("A07").consumed, 0) << "no lines: nothing used";
    EXPECT_EQ(*of("A07").consumedShare(), 0);
    // The share is an optional: an advance of 0 gives no value, while an unused advance gives a
    // real 0. That is why A05 passes no share threshold.
    EXPECT_FALSE(of("A05").consumedShare()) << "an advance of 0 has no share";
    EXPECT_EQ(of("A01").remainingDays, 0);
    EXPECT_EQ(of("A01").schemeType, QStringLiteral("SCHEME2"));
    EXPECT_EQ(rows(advanceStatusQuery()).size(), 5) << "the work table holds the list";
}

// Each session lists into a table of its own: another user's Show never
// changes whom this one's Email reaches, and every client not mailed is
// named with the reason.
TEST_F(AdvanceStatusTest, RemindersGoToTheSessionsOwnListAndNameEveryClientNotMailed) {
    // Each client stands for one case: A01 has an address and a manager with one, A05 has no
    // address, A06's manager has none, A07's address is refused by the peer, and A02 has no
    // manager.
    contact("A01", "a01@client.test", "RM1");
    contact("A05", nullptr, "RM1");
    contact("A06", "a06@client.test", "RM2");
    contact("A07", "refused@client.test", nullptr);
    contact("A02", "a02@client.test", nullptr);
    insert(tables::RMMASTER, {{"RMCODE", "RM1"}, {"EMAILNO", "rm1@broker.test"}});
    insert(tables::RMMASTER, {{"RMCODE", "RM2"}});
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};

    buildAdvanceStatus(session, request(false, "5", ""));
    // A second session on a connection of its own to the same database, as another workstation
    // would have.
    Session other;
    other.con3 = database.connect();
    other.user = owner();
    other.vars.accUser = owner();
    AdvanceStatusRequest theirs = request(true, "", "");
    theirs.fromClient = QStringLiteral("A01");
    theirs.toClient = QStringLiteral("A06");
    // Built after the first session's list and before its mails, this list holds A02 and A06 as
    // well. Were the work table shared, those two would turn up among the first session's
    // reminders.
    buildAdvanceStatus(other, theirs);

    // The other clerk's reminders, started while these go, are refused
    // before their first mail.
    QStringList told, refusals;
    const ReminderResult r =
        mailAdvanceReminders(session, false, peer.account(mail::Security::StartTls), [&](const QString& code) {
            // The callback is called during the run, once per client with an address, so the
            // second session's attempt inside it meets a run that is still going on.
            told << code;
            refusals << test::refusalOf(
                [&] { mailAdvanceReminders(other, true, peer.account(mail::Security::StartTls)); });
        });
    EXPECT_EQ(told, (QStringList{"A01", "A07"})) << "A05 has no address";
    // One refusal for each of the two calls. The date in the text is the server's, not the as-on
    // day of the list.
    EXPECT_EQ(refusals, QStringList(2, QStringLiteral("Mail of Advance Brokerage Reminders for %1 is in progress on "
                                                      "another workstation!")
                                           .arg(db().serverDate().toString(QStringLiteral("dd-MM-yyyy")))));
    EXPECT_EQ(r.mailed, QStringList{"A01"});
    ASSERT_EQ(r.notMailed.size(), 1);
    EXPECT_EQ(r.notMailed[0].client, QStringLiteral("A07"));
    // One refused recipient makes the outcome Failed, although A01's mail has gone and stays
    // counted as sent. The total of 2 leaves out A05, which has no address.
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.message.text.startsWith(QStringLiteral("Reminders sent to 1 of 2 clients. Not sent:\nA07: ")))
        << r.message.text.toStdString();
    EXPECT_TRUE(r.message.text.endsWith(QStringLiteral("\nMailed to: A01")));

    const std::vector<QJsonObject> inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    const QJsonObject& m = inbox[0];
    EXPECT_EQ(m[QStringLiteral("to")].toString(), QStringLiteral("a01@client.test"));
    EXPECT_EQ(m[QStringLiteral("cc")].toString(), QStringLiteral("rm1@broker.test"));
    EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Your Advance Brokerage Plan A01"));
    // Mail lines end in CR LF; dropping the CR lets the body be split and compared as plain lines.
    const QStringList lines = m[QStringLiteral("body")].toString().remove(u'\r').split(u'\n');
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"Dear A01 name(A01)", "",
                           "This is to inform your good selves that your Advance Brokerage Plan will Expire on "
                           "05-08-2019",
                           "",
                           "Since only 0 Days are left, we request you to kindly consider renewing the same at the "
                           "earliest."}));
    EXPECT_EQ(lines.mid(7, 6).join(u'|'), QStringLiteral("|Please contact you Relationship Manager for further "
                                                         "details.||Warm regards,||Team VyntaKizta"));

    // The other session's list, in the brokerage variant: every mail goes,
    // A06 without a copy (his manager has no address), A02 without a manager,
    // and A01, reminded earlier in the day, never again, whatever the answer.
    const ReminderResult all = mailAdvanceReminders(other, true, peer.account(mail::Security::StartTls), {},
                                                    [](const ui::Message&) { return true; });
    // The first run is over, so this one is let through. Its list also has A01 and A05: A01 is
    // skipped as already reminded today, though the callback answers yes, and A05 has no address.
    EXPECT_EQ(all.mailed, (QStringList{"A02", "A06"}));
    // The one sent before is A01, reminded by the other session, so the record of the day's mails
    // is shared while the lists are not.
    EXPECT_EQ(all.message.text, QStringLiteral("Report Emailed to Clients Successfully\nNo. Of Files Sent Before: 1"));
    const std::vector<QJsonObject> more = peer.received();
    // The peer returns every mail since it started: the first run's one and two new ones. The loop
    // therefore begins at index 1.
    ASSERT_EQ(more.size(), 3u);
    QStringList copies;
    for (size_t i = 1; i < more.size(); ++i)
        copies << more[i][QStringLiteral("to")].toString() + u'>' + more[i][QStringLiteral("cc")].toString();
    // Sorted so that the check does not depend on the order in which the mails arrive. Nothing
    // after the ">" means that no copy was addressed.
    copies.sort();
    EXPECT_EQ(copies, (QStringList{"a02@client.test>", "a06@client.test>"}));
}

// Two workstations that mail the day's reminders together remind each
// client once; a later run of the day reminds none of them again, unasked.
TEST_F(AdvanceStatusTest, ALaterRunOfTheDayNeverRemindsAClientAgain) {
    contact("A01", "a01@client.test", nullptr);
    contact("A07", "a07@client.test", nullptr);
    const test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls};
    // The batch is run for two sessions together and then again with "no" and with "yes" as the
    // answer to the question about mailing again. Each run builds its own list first, since the
    // mailing reads the session's work table.
    const test::BatchRunTwice runs =
        test::runBatchTwice(database, session, peer, [&](Session& s, const MailAgain& again) {
            buildAdvanceStatus(s, request(false, "5", ""));
            mailAdvanceReminders(s, false, peer.account(mail::Security::StartTls), {}, again);
        });
    // Mails received per address. The counts must stay at 1 after both later runs, so neither
    // answer can bring a second reminder.
    const std::map<QString, int> once{{"a01@client.test", 1}, {"a07@client.test", 1}};
    EXPECT_EQ(runs.together, once);
    // The question callback is never reached: clients already reminded are passed over without
    // asking.
    EXPECT_TRUE(runs.asked.empty()) << "what went is not asked about";
    EXPECT_EQ(runs.afterNo, once);
    EXPECT_EQ(runs.afterYes, once);
}

TEST_F(AdvanceStatusTest, TheBrokerageReminderShowsTheUnusedAdvance) {
    // The row is filled by hand, so the text is checked without a database. The days left are
    // printed as given, not worked out from the end date.
    AdvanceStatusRow row;
    row.code = QStringLiteral("A06");
    row.name = QStringLiteral("Asha");
    row.end = QDate(2027, 3, 31);
    row.remainingDays = 30;
    row.amount = 10000;
    // The text shows what is left, 10000 - 9499.5 = 500.5, with its decimals kept.
    row.consumed = 9499.5;
    EXPECT_EQ(reminderBody(row, true).split(QStringLiteral("\r\n")).mid(0, 12),
              (QStringList{"Dear Asha(A06)", "",
                           "This is to inform your good selves that the status of your Discounted Brokerage Plan is "
                           "as follows :-",
                           "", "Expiry Date  31-03-2027", "Days Left 30", "Unused Brokerage -  500.5", "",
                           "We request you to kindly consider renewing/upgrading the same at the earliest.", "",
                           "We request you to kindly note that Default Brokerage shall be applicable in your Trading "
                           "Account after expiry of Advance Brokerage Plan period/Complete Usage of paid brokerage",
                           ""}));
    // The body ends with the signature itself, with no line break after it.
    EXPECT_TRUE(reminderBody(row, true).endsWith(QStringLiteral("\r\nTeam VyntaKizta")));
}

}  // namespace
