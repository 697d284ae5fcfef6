/*
 * Checks the mail dispatch against a local SMTP peer, a signing kit and a test database: what the
 * client receives, what the log table holds and what the closing message says must agree. A
 * document has a "SENDING" row in the log while it is being mailed, which is settled once the
 * server has answered. Later runs read these rows to tell what went, what was refused and what
 * cannot be known, so the log carries state from run to run, and tests that need a fresh start
 * delete its rows. The last test kills a run in a child process at one point after another and
 * runs it again.
 */
#include "KillPoints.h"
#include "SigningKit.h"
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "mail/DispatchRun.h"

#include <QJsonArray>

using namespace velto;

namespace {

const QDate kDay(2024, 3, 5);

// The documents of A001, B002 (no address) and E005 in `folder`, unsigned.
mail::DispatchRequest killedRequest(const QString& folder) {
    // The killed child and the run that follows it both build their request here, from the folder
    // alone. The two must agree in file names, kind, day and exchange, or the second run would not
    // recognise the rows the first one left.
    mail::DispatchRequest r;
    for (const char* code : {"A001", "B002", "E005"})
        r.items.push_back({QString::fromLatin1(code),
                           QDir(folder).filePath(QStringLiteral("CUCN_%1_05032024_NSE.html").arg(QLatin1String(code))),
                           {}});
    // The child process has no signing kit, so the documents go unsigned and the certificate is
    // left out.
    r.signingEntry = QStringLiteral("none|unsigned");
    r.type = QStringLiteral("CONTRACT_NOTE");
    r.date = kDay;
    r.dataFolder = folder;
    r.exchange = QStringLiteral("NSE");
    r.excludeCertificate = true;
    r.transport = mail::Transport::Smtp;
    r.userId = QStringLiteral("Admin");
    return r;
}

// The clients give one outcome each: A001 has an address and is sent, B002 has none and counts as
// rejected, C003's address is refused by the peer and counts as not sent, and D004 is not in the
// client table and adds neither a count nor a log row. A full run of request() thus gives 1, 1 and
// 1, and three log rows.
class DispatchRunTest : public test::DatabaseTest {
protected:
    DispatchRunTest() : peer(test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "A001"}, {"PAR_NAME", "Asha"}, {"EMAILNO", "a@client.test"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "B002"}, {"PAR_NAME", "Bala"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C003"}, {"PAR_NAME", "Chitra"}, {"EMAILNO", "refused@client.test"}});
        // The address is in capitals so that the run must compare it with the mail account's
        // without regard to case; otherwise it would ask its question in nearly every test here.
        db().execute(QStringLiteral("UPDATE %1 SET CERTMAILID = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("CERTS@broker.test")});
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        insert(tables::MSGSETUP,
               {{"SMTPHOST", a.host}, {"SMTPUSER", a.user}, {"SMTPPWD", a.password}, {"SMTPPORT", a.port}});
        // The environment belongs to the whole process, so the destructor takes the variable away
        // again. A test that mails through another peer must set it anew, together with the port.
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
    }
    ~DispatchRunTest() override { qunsetenv("VELTO_SMTP_CA_FILE"); }

    QString document(const QString& code) const {
        const QString path = day.filePath(QStringLiteral("CUCN_%1_05032024_NSE.html").arg(code));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("<html>note of " + code.toLatin1() + "</html>");
        return path;
    }
    // Each call writes the four documents again, always with the same bytes for a code. A test may
    // therefore call it in the middle of a run without changing what that run mails.
    mail::DispatchRequest request() const {
        mail::DispatchRequest r;
        for (const char* code : {"A001", "B002", "C003", "D004"})
            r.items.push_back({QString::fromLatin1(code), document(QString::fromLatin1(code)), {}});
        r.signingEntry = kit.identity().entry;
        r.certificatesFolder = kit.folder();
        r.type = QStringLiteral("CONTRACT_NOTE");
        r.date = kDay;
        r.dataFolder = day.path();
        r.exchange = QStringLiteral("NSE");
        r.transport = mail::Transport::Smtp;
        r.userId = QStringLiteral("Admin");
        return r;
    }
    // The columns are joined by "|" and an absent address shows as "~". The order by code is what
    // lets the tests speak of log[0] as A001's row.
    QStringList logRows() {
        return rows(
            QStringLiteral("SELECT CODE, EMAILNO, STATUS, SENDID, SIGN_ID, EXCHANGE, SEGMENT FROM %1 ORDER BY CODE")
                .arg(table(tables::DIGITAL_LOGFILE)));
    }

    test::SigningKit kit;
    test::SmtpPeer peer;
    QTemporaryDir day;
};

TEST_F(DispatchRunTest, EachDocumentIsSignedMailedAndLoggedAsItReallyWent) {
    int asked = 0;
    const mail::DispatchRequest r = request();
    // The callback counts the question and answers yes, so a question asked without need shows in
    // the count and does not stop the run before the other checks.
    const mail::DispatchResult result =
        mail::runDispatch(session, r, {[&](const ui::Message&) { return ++asked, true; }, {}, {}});
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(asked, 0) << "the addresses are compared without regard to case";
    EXPECT_EQ(result.sent, 1);
    EXPECT_EQ(result.rejected, 1);
    EXPECT_EQ(result.notSent, 1);
    const QString entry = r.signingEntry;
    const QStringList log = logRows();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("A001|a@client.test|SEND|Admin|%1|NSE|NSE").arg(entry));
    EXPECT_EQ(log[1], QStringLiteral("B002|~|EMAIL ADD. NOT DEFINED|Admin|%1|NSE|NSE").arg(entry));
    EXPECT_EQ(log[2],
              QStringLiteral("C003|refused@client.test|REFUSED: 550 No such user here|Admin|%1|NSE|NSE").arg(entry));
    const ui::Message closing = mail::dispatchMessage(result);
    EXPECT_EQ(closing.title, QStringLiteral("Send Mail"));
    // The counts come first, then a line for each document that failed, with its code and reason;
    // only the beginning of C003's line is held fast here.
    EXPECT_TRUE(closing.text.startsWith(
        QStringLiteral("No Of Files Send: 1\nNo. Of Files Rejected: 1\nNo. Of Files Not Sent: 1\nC003: ")))
        << closing.text.toStdString();

    const auto inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    const QJsonObject m = inbox.front();
    EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("CONTRACT_NOTE (Currency) FOR 05-03-2024-A001"));
    EXPECT_EQ(m[QStringLiteral("body")].toString().trimmed(), QStringLiteral("You A/C Statement"));
    EXPECT_EQ(m[QStringLiteral("from")].toString(), test::kUser);
    const QJsonArray attachments = m[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0][QStringLiteral("name")].toString(), QStringLiteral("CUCN_A001_05032024_NSE.html"));
    EXPECT_EQ(attachments[1][QStringLiteral("name")].toString(), QStringLiteral("CUCN_A001_05032024_NSE_SIGN.p7s"));
    // What the client got checks against what was sent.
    QFile sig(day.filePath(QStringLiteral("received.p7s")));
    // The peer hands attachments over in Base64, while the kit verifies files, so the signature is
    // decoded into a file first. It must be closed before the check, or part of it could still be
    // in the buffer.
    sig.open(QIODevice::WriteOnly);
    sig.write(QByteArray::fromBase64(attachments[1][QStringLiteral("bytes")].toString().toLatin1()));
    sig.close();
    EXPECT_TRUE(kit.verifies(sig.fileName(), day.filePath(QStringLiteral("CUCN_A001_05032024_NSE.html"))));
    EXPECT_TRUE(QFile::exists(day.filePath(QStringLiteral("CUCN_A001_05032024_NSE_SIGNATURE.HTML"))));
}

// A note rewritten while the dispatch mails it (the notes run of another
// workstation): the client gets the note as the step read it, and the
// signature he gets is of that note.
TEST_F(DispatchRunTest, TheNoteMailedAndItsSignatureAreOfTheBytesReadOnce) {
    mail::DispatchRequest r = request();
    r.items.resize(1);
    const QString note = r.items[0].file;
    const QByteArray read = test::read(note);
    mail::DispatchPrompts prompts;
    // The note is rewritten inside the run, at the progress call for the first document. A step
    // that opened the file again after that would mail or sign the other text.
    prompts.progress = [&](int done) {
        if (done == 1)
            test::write(note, "<html>note of A001 rewritten</html>");
    };
    ASSERT_EQ(mail::runDispatch(session, r, prompts).sent, 1);
    const auto inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    const QJsonArray attachments = inbox.front()[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 2);
    const auto bytesOf = [&](int i) {
        return QByteArray::fromBase64(attachments[i][QStringLiteral("bytes")].toString().toLatin1());
    };
    EXPECT_EQ(bytesOf(0), read);
    const QString mailedNote = day.filePath(QStringLiteral("mailed.html")),
                  signature = day.filePath(QStringLiteral("mailed.p7s"));
    // The two attachments are checked against each other, from copies of their own: the note on
    // disk holds the rewritten text by now, and the signature would not fit it.
    test::write(mailedNote, bytesOf(0));
    test::write(signature, bytesOf(1));
    EXPECT_TRUE(kit.verifies(signature, mailedNote));
}

TEST_F(DispatchRunTest, ExcludingTheCertificateSendsTheDocumentAloneAndStillMakesTheSignedCopy) {
    mail::DispatchRequest r = request();
    r.items.resize(1);
    r.excludeCertificate = true;
    const mail::DispatchResult result = mail::runDispatch(session, r, {});
    EXPECT_EQ(result.sent, 1);
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received().front()[QStringLiteral("attachments")].toArray().size(), 1);
    // The log keeps the two facts apart: CERTFILE is null because no signature was mailed, while
    // SIGN_FILE names the signed copy kept in the folder. The queries need no condition, since one
    // document gives one row.
    EXPECT_TRUE(value(QStringLiteral("SELECT CERTFILE FROM %1").arg(table(tables::DIGITAL_LOGFILE))).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT SIGN_FILE FROM %1").arg(table(tables::DIGITAL_LOGFILE))).toString(),
              day.filePath(QStringLiteral("CUCN_A001_05032024_NSE_SIGNATURE.HTML")));
}

TEST_F(DispatchRunTest, RefusalsComeBeforeAnyMail) {
    using Edit = void (*)(mail::DispatchRequest&);
    const struct {
        Edit edit;
        const char* message;
    } cases[] = {
        {[](mail::DispatchRequest& r) { r.signingEntry.clear(); }, "Please Specify The Digital ID"},
        {[](mail::DispatchRequest& r) { r.dataFolder.clear(); }, "Please Specify The Data Folder"},
        {[](mail::DispatchRequest& r) { r.signingEntry = QStringLiteral("00FF|Gone"); },
         "The certificate 00FF|Gone cannot be found: nothing was sent."},
        // Run last: it empties the port of the settings.
        {[](mail::DispatchRequest&) {}, "Check SMTP Setting, Invalid SMTP Setting !"},
    };
    for (const auto& c : cases) {
        mail::DispatchRequest r = request();
        c.edit(r);
        // The last case is known by its address, which works only because the loop takes the cases
        // by reference; a copy would never be equal to cases[3] and the port would stay set.
        if (&c == &cases[3])
            db().execute(QStringLiteral("UPDATE %1 SET SMTPPORT = NULL").arg(table(tables::MSGSETUP)));
        const mail::DispatchResult result = mail::runDispatch(session, r, {});
        ASSERT_TRUE(result.refusal) << c.message;
        EXPECT_EQ(result.refusal->text, QString::fromLatin1(c.message));
        EXPECT_EQ(result.refusal->title, QStringLiteral("Validate"));
    }
    // Checked once after all the cases: none of the four refusals may have mailed or logged
    // anything, not even for the documents that were in order.
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE), 0);
}

TEST_F(DispatchRunTest, AnotherCertificateAddressIsAskedAndNoStopsTheRun) {
    db().execute(QStringLiteral("UPDATE %1 SET CERTMAILID = NULL").arg(table(tables::CUPARA)));
    QString asked;
    // An absent certificate address counts as different from the mail account's, so the question
    // is asked. The callback keeps its text and answers no, which is a stop and not a refusal: the
    // run is marked as stopped.
    const mail::DispatchResult result =
        mail::runDispatch(session, request(), {[&](const ui::Message& m) { return asked = m.text, false; }, {}, {}});
    EXPECT_EQ(asked, QStringLiteral(" Certificate Mail Id And System Mail Id's Are Not Same "));
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE), 0);
}

TEST_F(DispatchRunTest, AFileGoneSinceGetDataOrARowTooLongForTheLogIsNotSent) {
    mail::DispatchRequest r = request();
    r.items.resize(2);
    // A reason longer than the hundred characters older logs kept of it.
    r.items[0].file = day.filePath(QString(120, QLatin1Char('g')) + QStringLiteral(".html"));
    const QString gone = r.items[0].file + QStringLiteral(" is no longer there");
    // A copy whose path is longer than the log's 300 characters.
    const QString deep = day.filePath(QString(200, QLatin1Char('d')));
    // The length is split between a folder and a file because common file systems allow about 255
    // characters in one name. Below the day's folder the path has 200 + 1 + 120 + 5 = 326
    // characters, which is past 300 wherever the temporary folder lies.
    QDir().mkpath(deep);
    r.items[1].file = deep + QLatin1Char('/') + QString(120, QLatin1Char('f')) + QStringLiteral(".html");
    QFile long_(r.items[1].file);
    long_.open(QIODevice::WriteOnly);
    long_.write("note");
    long_.close();
    const mail::DispatchResult result = mail::runDispatch(session, r, {});
    EXPECT_EQ(result.sent, 0);
    // Both count as not sent, though B002 also has no address: here the path decides.
    EXPECT_EQ(result.notSent, 2);
    EXPECT_TRUE(peer.received().empty());
    const QStringList log = logRows();
    ASSERT_EQ(log.size(), 1) << "the row that cannot be held is listed, not logged";
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("A001|a@client.test|NOT SENT: %1|").arg(gone)))
        << log[0].toStdString();
    const QString closing = mail::dispatchMessage(result).text;
    // The reason must be whole in the message too. The line break after it is there because B002's
    // line follows.
    EXPECT_TRUE(closing.contains(QStringLiteral("\nA001: %1\n").arg(gone))) << closing.toStdString();
    EXPECT_TRUE(closing.contains(QStringLiteral("B002: the path ")));
}

}  // namespace

namespace {

// Account, body and attachments of each transport.
TEST_F(DispatchRunTest, EachTransportSendsThroughItsAccountWithItsBody) {
    const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
    db().execute(
        QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?").arg(table(tables::CUPARA)),
        {QStringLiteral("smtp://%1:%2").arg(a.host).arg(a.port), a.user, a.password});
    // The mail text is set in each case, but the Smtp transport keeps its own fixed body. A
    // document that goes with its signature has two attachments, one without it has one.
    const struct {
        mail::Transport transport;
        bool exclude;
        const char* body;
        int attachments;
    } cases[] = {
        {mail::Transport::Outlook, false, "Dear client, your contract note.", 2},
        {mail::Transport::OutlookExpress, true, "Dear client, your contract note.", 1},
        {mail::Transport::Smtp, false, "You A/C Statement", 2},
    };
    size_t seen = 0;
    for (const auto& c : cases) {
        mail::DispatchRequest r = request();
        r.items.resize(1);
        r.transport = c.transport;
        r.excludeCertificate = c.exclude;
        r.mailText = QStringLiteral("Dear client, your contract note.");
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::DIGITAL_LOGFILE)));  // not mailed before
        EXPECT_EQ(mail::runDispatch(session, r, {}).sent, 1);
        const auto inbox = peer.received();
        // The peer keeps every mail since it started, so the inbox must grow by exactly one in
        // each case, and the newest mail is the last.
        ASSERT_EQ(inbox.size(), ++seen);
        const QJsonObject m = inbox.back();
        EXPECT_EQ(m[QStringLiteral("body")].toString().trimmed(), QString::fromLatin1(c.body));
        EXPECT_EQ(m[QStringLiteral("attachments")].toArray().size(), c.attachments);
        EXPECT_EQ(m[QStringLiteral("rcpt_tos")].toArray().at(0).toString(), QStringLiteral("a@client.test"));
    }
    // The company's account without a server refuses the run before any mail.
    db().execute(QStringLiteral("UPDATE %1 SET SMTPSERVER = NULL").arg(table(tables::CUPARA)));
    mail::DispatchRequest r = request();
    r.transport = mail::Transport::Outlook;
    const mail::DispatchResult refused = mail::runDispatch(session, r, {});
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, QStringLiteral("No mail server is set for the company: nothing was sent."));
    EXPECT_EQ(peer.received().size(), seen);
}

}  // namespace

namespace {

TEST_F(DispatchRunTest, AnEmptyListSendsNothingAndASecondProceedMailsNothingTwice) {
    mail::DispatchRequest r = request();
    r.items.clear();
    // With nothing to mail, the line for files not sent is left out altogether and not shown as
    // zero; the other two counts are always there in these messages.
    EXPECT_EQ(mail::dispatchMessage(mail::runDispatch(session, r, {})).text,
              QStringLiteral("No Of Files Send: 0\nNo. Of Files Rejected: 0"));
    r = request();
    // D004 is dropped; what is left is one document that goes, one without an address and one the
    // server refuses.
    r.items.resize(3);
    ASSERT_EQ(mail::runDispatch(session, r, {}).sent, 1);
    // The refused mail is tried again; the one the log holds as sent is not.
    const mail::DispatchResult again = mail::runDispatch(session, r, {});
    EXPECT_EQ(again.sent, 0);
    EXPECT_EQ(again.sentBefore, 1);
    EXPECT_EQ(again.rejected, 1);
    EXPECT_EQ(again.notSent, 1);
    // Only the first three lines are compared, as the reasons come between them and the closing
    // line for files sent before.
    EXPECT_EQ(mail::dispatchMessage(again).text.section(QLatin1Char('\n'), 0, 2),
              QStringLiteral("No Of Files Send: 0\nNo. Of Files Rejected: 1\nNo. Of Files Not Sent: 1"));
    EXPECT_TRUE(mail::dispatchMessage(again).text.endsWith(QStringLiteral("\nNo. Of Files Sent Before: 1")));
    EXPECT_EQ(peer.received().size(), 1u);
    // Another day or kind of the same client is a document of its own.
    r.type = QStringLiteral("MARGIN_FILE");
    EXPECT_EQ(mail::runDispatch(session, r, {}).sent, 1);
}

// While one workstation mails a day's documents of a kind, another's run of
// the same exchange, day and kind is refused before it reads the log; the
// same day's documents of another kind go at the same time.
TEST_F(DispatchRunTest, OneRunOfADaysKindMailsAtATime) {
    // The second workstation needs a connection of its own: a run lock held on one connection has
    // to be seen from another.
    Session other;
    other.con3 = database.connect();
    other.user = other.vars.accUser = owner();
    mail::DispatchRequest margins = request();
    margins.type = QStringLiteral("MARGIN_FILE");
    std::optional<mail::DispatchResult> second, otherKind;
    mail::DispatchPrompts prompts;
    // The other runs are started from inside the first one's progress call, so the first is surely
    // under way and no threads or waiting are needed. The call comes for each document; the test
    // for 1 keeps the other runs from being started again.
    prompts.progress = [&](int done) {
        if (done != 1)
            return;
        second = mail::runDispatch(other, request(), {});
        otherKind = mail::runDispatch(other, margins, {});
    };
    const mail::DispatchResult first = mail::runDispatch(session, request(), prompts);
    EXPECT_EQ(first.sent, 1);
    // An empty second would mean that the callback was never reached, which must fail here and not
    // pass as "not refused".
    ASSERT_TRUE(second && second->refusal);
    EXPECT_EQ(second->refusal->title, QStringLiteral("Validate"));
    EXPECT_EQ(second->refusal->text,
              QStringLiteral("Mail of CONTRACT_NOTE of NSE for 05-03-2024 is in progress on another workstation!"));
    EXPECT_EQ(second->sent + second->sentBefore + int(second->uncertain.size()), 0);
    ASSERT_TRUE(otherKind);
    EXPECT_FALSE(otherKind->refusal);
    EXPECT_EQ(otherKind->sent, 1);
    EXPECT_EQ(peer.received().size(), 2u) << "the contract note once, the margin file once";
    // The same request that was refused goes through once the first run has ended, and it finds
    // A001 in the log as sent. The lock therefore lasts as long as the run and no longer.
    const mail::DispatchResult after = mail::runDispatch(other, request(), {});
    EXPECT_FALSE(after.refusal) << "the first run has ended";
    EXPECT_EQ(after.sentBefore, 1);
}

// Two workstations that start the same dispatch together mail each document once.
TEST_F(DispatchRunTest, TwoWorkstationsStartingTogetherMailEachDocumentOnce) {
    const mail::DispatchRequest r = request();
    mail::DispatchResult results[2];
    // Both threads read one request, and each writes only the result of its own index, so they
    // share nothing that changes but the database and the peer.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) { results[i] = mail::runDispatch(s, r, {}); });
    // Which of the two mails A001 is left open, so only the sum is fixed. The other run is either
    // refused while the first is busy or finds the document in the log as sent.
    EXPECT_EQ(results[0].sent + results[1].sent, 1);
    EXPECT_EQ(peer.received().size(), 1u);
    // Only A001's rows are counted: a run that comes second may try B002 and C003 again, so theirs
    // need not stay at one.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODE = 'A001'").arg(table(tables::DIGITAL_LOGFILE)))
                  .toInt(),
              1);
    for (const mail::DispatchResult& one : results)
        EXPECT_TRUE(one.uncertain.isEmpty()) << "the other's documents being mailed are not a stopped run's";
}

// A run killed between a document's "SENDING" row and its settling left
// that one document unknown: the next run names it and mails it only
// when told to.
TEST_F(DispatchRunTest, TheDocumentAKilledRunLeftBeingSentIsMailedOnlyWhenAsked) {
    mail::DispatchRequest r = request();
    r.items.resize(1);
    // This is the row as a killed run leaves it, written by hand. Its file, kind, exchange and
    // file date are those of the request, which is how the run knows it as its own; the time is
    // the one the question must quote.
    insert(tables::DIGITAL_LOGFILE, {{"CODE", "A001"},
                                     {"EMAILNO", "a@client.test"},
                                     {"SENDDATE", QDateTime(kDay, QTime(18, 30, 5))},
                                     {"FILENAME", r.items[0].file},
                                     {"DOC_TYPE", r.type},
                                     {"STATUS", "SENDING"},
                                     {"EXCHANGE", "NSE"},
                                     {"FILE_DATE", kDay}});
    // No comes first, as it must leave the row untouched: the second round then asks the same
    // question with the same time, 18:30:05. Yes mails the document, and after that there is
    // nothing left to ask.
    for (const bool answer : {false, true}) {
        QStringList asked;
        mail::DispatchPrompts prompts;
        prompts.resendUncertain = [&](const ui::Message& m) {
            EXPECT_TRUE(m.defaultNo) << "Enter answers No";
            return asked << m.text, answer;
        };
        const mail::DispatchResult result = mail::runDispatch(session, r, prompts);
        // The whole list is compared, so the check also fails when the question is asked twice or
        // not at all.
        EXPECT_EQ(asked, QStringList{"An earlier run stopped on 05-03-2024 18:30:05 while mailing "
                                     "CUCN_A001_05032024_NSE.html to A001 (a@client.test): it may have reached the "
                                     "client. Send it again?"});
        EXPECT_EQ(result.sent, answer ? 1 : 0);
        EXPECT_EQ(result.uncertain, answer ? QStringList() : QStringList{"A001: CUCN_A001_05032024_NSE.html"});
        EXPECT_EQ(peer.received().size(), answer ? 1u : 0u);
    }
    EXPECT_EQ(mail::runDispatch(session, r, {}).sentBefore, 1) << "sent now: not asked again";
    EXPECT_EQ(peer.received().size(), 1u);
}

// A note handed over whole whose answer was lost with the connection may be
// with the client: its row stays "SENDING", never "NOT SENT", the run says
// so, and the next run asks before mailing it again.
TEST_F(DispatchRunTest, ANoteWhoseAnswerWasLostIsAskedAboutAtTheNextRun) {
    // This peer takes in the whole mail and then drops the connection in place of an answer, so
    // the mail is in its inbox although the sender never learns it.
    const test::SmtpPeer dropping(test::SmtpPeer::Mode::StartTls, true, {}, {}, {"--drop-after-dot"});
    // Turns the session's mail settings to another peer. Port and CA file belong together and must
    // change together, since each peer has its own.
    const auto mailThrough = [&](const test::SmtpPeer& server) {
        const mail::SmtpAccount a = server.account(mail::Security::StartTls);
        db().execute(QStringLiteral("UPDATE %1 SET SMTPPORT = ?").arg(table(tables::MSGSETUP)), {a.port});
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
    };
    mailThrough(dropping);
    mail::DispatchRequest r = request();
    r.items.resize(1);
    const mail::DispatchResult lost = mail::runDispatch(session, r, {});
    // The run counts as sent only what the server has confirmed: here the count is 0 while the
    // peer holds one mail.
    EXPECT_EQ(lost.sent, 0);
    EXPECT_EQ(dropping.received().size(), 1u);
    EXPECT_EQ(logRows(),
              QStringList{QStringLiteral("A001|a@client.test|SENDING|Admin|%1|NSE|NSE").arg(r.signingEntry)});
    EXPECT_TRUE(
        mail::dispatchMessage(lost).text.contains(QStringLiteral("it may have reached the client; the next run asks")))
        << mail::dispatchMessage(lost).text.toStdString();

    mailThrough(peer);
    QStringList asked;
    mail::DispatchPrompts prompts;
    prompts.resendUncertain = [&](const ui::Message& m) { return asked << m.text, false; };
    const mail::DispatchResult next = mail::runDispatch(session, r, prompts);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(next.uncertain, QStringList{"A001: CUCN_A001_05032024_NSE.html"});
    // The inbox of the second peer is empty from the start and stays so: the answer was no, and
    // the document is listed as uncertain instead.
    EXPECT_TRUE(peer.received().empty()) << "not mailed again unasked";
}

// A document the server refused for good, in its own words, is named at the
// next run and tried again only when the clerk says so.
TEST_F(DispatchRunTest, ADocumentRefusedForGoodIsNamedAndTriedAgainOnlyWhenAsked) {
    mail::DispatchRequest r = request();
    r.items = {r.items[2]};  // C003, whose address the server refuses
    const mail::DispatchResult first = mail::runDispatch(session, r, {});
    EXPECT_TRUE(mail::dispatchMessage(first).text.contains(
        QStringLiteral("<refused@client.test>: 550 No such user here (refused for good)")))
        << mail::dispatchMessage(first).text.toStdString();
    // The first round answers no and leaves the refusal in the log, so the second round meets the
    // same question and answers yes.
    for (const bool answer : {false, true}) {
        QStringList asked;
        mail::DispatchPrompts prompts;
        prompts.resendUncertain = [&](const ui::Message& m) { return asked << m.text, answer; };
        const mail::DispatchResult again = mail::runDispatch(session, r, prompts);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(
            asked[0].contains(QStringLiteral("refused CUCN_C003_05032024_NSE.html to C003 (refused@client.test) "
                                             "for good: 550 No such user here. Try it again?")))
            << asked[0].toStdString();
        // Another try adds a row and leaves the old refusal in place: one row after no, two after
        // yes.
        EXPECT_EQ(count(tables::DIGITAL_LOGFILE, "CODE = 'C003'"), answer ? 2 : 1) << "tried again only when asked";
        // The count is 1 in both rounds: a document the clerk declines to send again is not sent,
        // just like one the server refuses once more.
        EXPECT_EQ(again.notSent, 1);
    }
}

// What the log holds of a document counts for a run of its own exchange
// alone, as far as the run's lock reaches: another exchange's run, mailing
// now or done, names its copies alike (here A001's note), and neither its
// mail nor its document being mailed is this exchange's.
TEST_F(DispatchRunTest, TheLogOfAnotherExchangesRunIsNotThisRunsOwn) {
    mail::DispatchRequest r = request();
    r.items.resize(1);
    const struct {
        const char* exchange;
        const char* status;
        int sent, sentBefore;
        qsizetype uncertain;
    } cases[] = {
        {"NSE", "SEND", 0, 1, 0},     // this exchange's copy went
        {"NSE", "SENDING", 0, 0, 1},  // this exchange's run stopped on it
        {"MCX", "SEND", 1, 0, 0},     // another exchange's copy went
        {"MCX", "SENDING", 1, 0, 0},  // another exchange's run is mailing it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.exchange), QLatin1String(c.status)).toStdString());
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::DIGITAL_LOGFILE)));
        insert(tables::DIGITAL_LOGFILE, {{"CODE", "A001"},
                                         {"EMAILNO", "a@client.test"},
                                         {"SENDDATE", QDateTime(kDay, QTime(18, 30, 5))},
                                         {"FILENAME", r.items[0].file},
                                         {"DOC_TYPE", r.type},
                                         {"STATUS", c.status},
                                         {"EXCHANGE", c.exchange},
                                         {"FILE_DATE", kDay}});
        // Another exchange's run mailing the same copy in the very second
        // this one settles its own: its row is not this run's to settle.
        const QDateTime now = QDateTime::currentDateTime();
        // Which second this run will settle in is not known beforehand, so the other exchange gets
        // one row for each of the next 60 seconds. A run that ends within the minute is bound to
        // meet a row with the same file, kind and time, and only the exchange tells it from its
        // own. The NSE cases go without these rows.
        const int others = QLatin1String(c.exchange) == QLatin1String("MCX") ? 60 : 0;
        for (int second = 0; second < others; ++second)
            insert(
                tables::DIGITAL_LOGFILE,
                {{"CODE", "A001"},
                 {"SENDDATE", QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))
                                  .addSecs(second)},
                 {"FILENAME", r.items[0].file},
                 {"DOC_TYPE", r.type},
                 {"STATUS", "SENDING"},
                 {"EXCHANGE", "MCX"},
                 {"FILE_DATE", kDay}});
        // The peer's inbox is not emptied between the cases, so each one counts from what was
        // there before it.
        const size_t before = peer.received().size();
        const mail::DispatchResult result = mail::runDispatch(session, r, {});
        ASSERT_FALSE(result.refusal);
        // No row of the other exchange may have changed its status: 60 are still "SENDING" in the
        // MCX "SEND" case, 61 in the MCX "SENDING" case with the row seeded above, and none in the
        // NSE cases.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EXCHANGE = 'MCX' AND STATUS = 'SENDING'")
                            .arg(table(tables::DIGITAL_LOGFILE)))
                      .toInt(),
                  others + (QLatin1String(c.status) == QLatin1String("SENDING") && others ? 1 : 0));
        EXPECT_EQ(result.sent, c.sent);
        EXPECT_EQ(result.sentBefore, c.sentBefore);
        EXPECT_EQ(result.uncertain.size(), c.uncertain);
        EXPECT_EQ(peer.received().size() - before, size_t(c.sent));
    }
}

// The run in a program of its own, killed at each of its log writes and
// before each document.
const test::ChildBody dyingDispatch("mail-dispatch", [] {
    Session s;
    // Nothing of the fixture exists in the child process. It makes its own connection from the
    // argument it is handed and takes the mail settings from the database the parent has filled.
    s.con3 = test::connectTo(test::childArgument("source"));
    s.user = s.vars.accUser = test::testCompany().owner;
    // Makes each write to SQLite a point to be killed at. On another engine only the progress
    // calls are such points, and no kill need fall between a mail and its settling; the check that
    // one did is therefore made for SQLite alone.
    test::countSqliteWrites();
    mail::DispatchPrompts prompts;
    prompts.progress = [](int) { test::killPoint(); };
    mail::runDispatch(s, killedRequest(test::childArgument("folder")), prompts);
});

TEST_F(DispatchRunTest, AKilledRunRunAgainMailsEachDocumentOnceAndNamesTheOneItCannotTell) {
    // The files must be there before the first child starts, since the child only names them.
    // Their names are built the same way as in killedRequest().
    for (const char* code : {"A001", "B002", "E005"})
        document(QString::fromLatin1(code));
    insert(tables::CUPARTYMST, {{"PAR_CODE", "E005"}, {"PAR_NAME", "Esha"}, {"EMAILNO", "e@client.test"}});
    // Gives the codes of the mails that came after the first `from`: a subject ends in the code,
    // so "... FOR 05-03-2024-A001" gives "A001". They are sorted so that the lists can be
    // compared, and a code mailed twice stands in the list twice.
    const auto mailsOf = [&](size_t from) {
        QStringList subjects;
        const auto inbox = peer.received();
        for (size_t i = from; i < inbox.size(); ++i)
            subjects << inbox[i][QStringLiteral("subject")].toString().right(4);
        std::sort(subjects.begin(), subjects.end());
        return subjects;
    };
    bool leftUnknown = false;
    // Each round kills the child one point later than the round before and then runs the same
    // request to its end here. The number of points need not be known: the first round in which
    // the child is not killed is the last. The limit of 300 keeps a child that never finishes its
    // work from holding the test forever.
    for (int point = 1;; ++point) {
        ASSERT_LT(point, 300) << "the run never ran to its end";
        // Each round starts with an empty log; otherwise the documents of the round before would
        // count as sent and nothing would be mailed.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::DIGITAL_LOGFILE)));
        const size_t before = peer.received().size();
        const bool killed = test::runKilledAt(
            "mail-dispatch", point,
            {{QStringLiteral("source"), database.dataSourceText()}, {QStringLiteral("folder"), day.path()}});
        QStringList asked;
        mail::DispatchPrompts prompts;
        // The answer is always no, so a document left uncertain is not mailed by the second run.
        // Whether its mail is in the inbox then shows how far the child had come.
        prompts.resendUncertain = [&](const ui::Message& m) { return asked << m.text, false; };
        const mail::DispatchResult again = mail::runDispatch(session, killedRequest(day.path()), prompts);
        const QStringList mails = mailsOf(before);
        if (!killed) {
            // A child that was not killed has mailed both documents itself, and the second run
            // finds both in the log. B002 has no address and appears in neither count.
            EXPECT_EQ(mails, (QStringList{"A001", "E005"}));
            EXPECT_EQ(again.sentBefore, 2);
            // Each log write is a point there: some kill fell between a
            // mail and its settling.
            if (test::testEngine() == db::Engine::Sqlite) {
                EXPECT_TRUE(leftUnknown);
            }
            break;
        }
        leftUnknown = leftUnknown || !again.uncertain.isEmpty();
        // Documents are mailed one after another, so a kill can leave at most one of them in
        // doubt, and each one in doubt must have been asked about.
        ASSERT_LE(asked.size(), 1) << "killed at point " << point;
        ASSERT_EQ(again.uncertain.size(), asked.size()) << "killed at point " << point;
        QStringList expected{"A001", "E005"};
        // An uncertain entry begins with the code, as in "A001: CUCN_...". The kill fell either
        // before the mail went, and then A001 is missing from the inbox and from what is expected,
        // or after it, and then A001 must be there once.
        if (!again.uncertain.isEmpty() && !mails.contains(again.uncertain[0].left(4)))
            expected.removeOne(again.uncertain[0].left(4));  // stopped before its mail went
        ASSERT_EQ(mails, expected) << "killed at point " << point;
        // Every mail that went is logged: sent, or the one still being sent.
        const qsizetype unsettled = again.uncertain.isEmpty() ? 0 : expected.count(again.uncertain[0].left(4));
        // Killed after A001's mail but before its settling, expected holds two codes and unsettled
        // is 1, so one row says "SEND", that of E005. Killed before A001's mail, expected holds
        // E005 alone and unsettled is 0, which again gives one row. With nothing in doubt both
        // rows say "SEND".
        EXPECT_EQ(
            value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE STATUS = 'SEND'").arg(table(tables::DIGITAL_LOGFILE)))
                .toLongLong(),
            expected.size() - unsettled)
            << "killed at point " << point;
    }
}

}  // namespace
