/*
 * Mails clients their documents through mailClients against a local SMTP peer, and checks three
 * records against each other: the fate returned for each client, the mails the peer received and
 * the rows in the batch log. The fixture holds the database, the peer and a folder for documents.
 * Most tests start a MailRun, mail, then often start a second run of the same batch to see what it
 * concludes from the rows the first one left. A child program registered here does the same work
 * and is killed at a chosen point, so that the next run meets a log cut off midway.
 */
#include "KillPoints.h"
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/ClientMailing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace velto;

namespace {

// The object name client and the field NARR are the ones statement fills, so they have to be
// changed in both places.
const char* kLayout = R"({
  "name": "Statement",
  "reportHeader": {"lines": [[{"object": "client", "text": "CLIENT", "left": 0, "width": 40}]]},
  "detail": {"lines": [[{"field": "NARR", "left": 0, "width": 40}]]}
})";

// Shared by the fixture and the child program: the run after a kill finds the child's rows because
// both work on the same batch.
const MailBatch kBatch{QStringLiteral("Statement"), QStringLiteral("NSE"), QDate(2024, 3, 20), {}};

// Three clients' statements, as text.
std::vector<ClientMail> threeStatements() {
    std::vector<ClientMail> mails;
    for (const char* code : {"K1", "K2", "K3"}) {
        ClientMail m;
        m.client = QString::fromLatin1(code);
        m.address = m.client.toLower() + QStringLiteral("@clients.test");
        m.subject = QStringLiteral("Statement ") + m.client;
        m.attachment = QStringLiteral("Statement_{code}.txt");
        m.bytes = m.client.toUtf8();
        mails.push_back(std::move(m));
    }
    return mails;
}

// The run in a program of its own, killed at each of its writes and before
// each mail.
const test::ChildBody dyingMailRun("client-mailing", [] {
    Session s;
    s.con3 = test::connectTo(test::childArgument("source"));
    s.user = s.vars.accUser = test::testCompany().owner;
    mail::SmtpAccount account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = test::childArgument("port").toInt();
    account.user = test::kUser;
    account.password = test::kPassword;
    account.caFile = test::childArgument("ca");
    // Called after connecting and before the run starts, so the run's own first writes are counted
    // as kill points and the connection's are not.
    test::countSqliteWrites();
    const MailRun run = MailRun::start(s, kBatch);
    // The empty function is the question to the clerk; with the log emptied before each child run
    // there is nothing earlier to ask about.
    mailClients(run, account, threeStatements(), {}, [](const QString&) { test::killPoint(); });
});

// A run's log of its own, as the mail screen's dispatch keeps one: what it
// says of each mail before any goes, and what it was told as they went.
struct OwnLog : ClientMailLog {
    // One entry for each mail, in the order of the mails; the tests size it before the run.
    std::vector<LoggedMail> said;
    std::map<size_t, mail::Attachment> signatures;  // made of the bytes the step read
    QStringList told;
    // Set by before and read by sending and ended, so before has to be called first. It points at
    // the caller's list, which has to outlive the run.
    const std::vector<ClientMail>* mails = nullptr;
    std::vector<LoggedMail> before(const std::vector<ClientMail>& all) override {
        mails = &all;
        return said;
    }
    // Joins the prepared prefix and the document handed in: "PKCS7 of " and <html>D1</html> give
    // one attachment holding both. A mail without a prepared signature gets no second attachment.
    // Working on a copy leaves the prefix as it was.
    std::vector<mail::Attachment> alongside(size_t mail, const QByteArray& document) override {
        if (!signatures.count(mail))
            return {};
        mail::Attachment signature = signatures.at(mail);
        signature.bytes += document;
        return {signature};
    }
    void sending(size_t mail) override { told << QStringLiteral("sending ") + (*mails)[mail].client; }
    void ended(size_t mail, const ClientMailed& fate) override {
        // Any fate other than Mailed is told as not mailed, so an uncertain one would read the
        // same here.
        told << (fate.fate == MailFate::Mailed ? QStringLiteral("mailed ") : QStringLiteral("not mailed ")) +
                    (*mails)[mail].client;
    }
};

class ClientMailingTest : public test::DatabaseTest {
protected:
    // The peer turns down this one address, which gives the tests a recipient refused by the
    // server while the others are accepted.
    ClientMailingTest() : peer(test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@clients.test")) {
        // The layout goes through a file because loadLayout takes a path; the folder is declared
        // before the layout and so exists by now.
        test::write(dir.filePath(QStringLiteral("Statement.json")), kLayout);
        layout = report::loadLayout(dir.filePath(QStringLiteral("Statement.json")));
    }

    // One row with the text Margin due under NARR, and the client's name in the header. Each call
    // makes a report of its own from the shared layout, so no client's text ends up in another's.
    std::shared_ptr<const report::Report> statement(const QString& client) const {
        auto r = std::make_shared<report::Report>(layout);
        r->setText(QStringLiteral("client"), QStringLiteral("Client ") + client);
        r->setDataSource(report::ReportData{{QStringLiteral("NARR")}, {{QStringLiteral("Margin due")}}, {}});
        return r;
    }
    // Keyed by the address mailed to, so a second mail to the same client replaces the first. It
    // shows who was reached, not how often; the kill test counts the peer's list instead.
    std::map<QString, QJsonObject> inbox() const {
        std::map<QString, QJsonObject> byTo;
        for (const QJsonObject& m : peer.received())
            byTo[m[QStringLiteral("to")].toString()] = m;
        return byTo;
    }

    const MailBatch batch = kBatch;
    test::SmtpPeer peer;
    QTemporaryDir dir;
    report::Layout layout;
};

// One client a kind of document or a way a mail may end: each is told apart,
// and each mailed one carries his own attachment alone.
TEST_F(ClientMailingTest, EachKindOfDocumentAndEachFate) {
    const QString written = dir.filePath(QStringLiteral("Ledger_AB01_X.pdf"));
    test::write(written, "%PDF-1.4 written before the run");
    const QString kept = dir.filePath(QStringLiteral("kept/Ledger_AB01_X.pdf"));
    QDir().mkpath(QFileInfo(kept).path());
    {
        // The block ends this run before the one under test starts. It leaves S1 recorded as sent
        // for the same batch.
        const MailRun earlier = MailRun::start(session, batch);
        ClientMail s1;
        s1.client = QStringLiteral("S1");
        s1.address = QStringLiteral("s1@clients.test");
        s1.subject = QStringLiteral("Statement S1");
        EXPECT_EQ(mailClients(earlier, peer.account(mail::Security::StartTls), {s1}, {})[0].fate, MailFate::Mailed);
    }
    // The row a killed run leaves: marked SENDING before the mail, with no fate written after it.
    // Its kind, exchange and dates are the batch's, with the one day as both first and last date,
    // so that the next run finds it.
    insert(tables::MAIL_BATCH_LOG, {{"RUN_ID", "killed"},
                                    {"KIND", batch.kind},
                                    {"EXCHANGE", batch.exchange},
                                    {"DATE_FROM", batch.from},
                                    {"DATE_TO", batch.from},
                                    {"CODE", "U1"},
                                    {"STATUS", "SENDING"}});
    // An empty why leaves the wording open; whether a reason has to be given at all is checked
    // from the fate.
    struct Case {
        ClientMail mail;
        MailFate fate;
        const char* why;  // the start of why he was not mailed
        const char* name;
    };
    // Makes a mail with no document; each case below adds the kind it is about.
    const auto mailOf = [](const char* client, const char* address) {
        ClientMail m;
        m.client = QString::fromLatin1(client);
        m.address = QString::fromLatin1(address);
        m.subject = QStringLiteral("Statement ") + m.client;
        return m;
    };
    std::vector<Case> cases;
    {
        ClientMail pdf = mailOf("C1", "c1@clients.test");
        pdf.attachment = QStringLiteral("Statement_{code}.pdf");
        pdf.report = statement(pdf.client);
        cases.push_back({pdf, MailFate::Mailed, "", "Statement_C1.pdf"});
        ClientMail text = mailOf("ab01", "ab01@clients.test");
        // The folder part is not in the name the client sees: the mail carries Statement_ab01.txt.
        text.attachment = QStringLiteral("20032024/Statement_{code}.txt");
        text.bytes = QByteArray("Client ab01\r\nMargin due\r\n");
        cases.push_back({text, MailFate::Mailed, "", "Statement_ab01.txt"});
        // This code begins like the one before it apart from case, so a search for files by the
        // start of a code would mix the two clients up.
        ClientMail file = mailOf("AB01_X", "ab01x@clients.test");
        file.file = written;
        file.kept = kept;
        cases.push_back({file, MailFate::Mailed, "", "Ledger_AB01_X.pdf"});
        // A mail of text alone is complete: it goes without an attachment and its reported name is
        // empty.
        ClientMail reminder = mailOf("R1", "r1@clients.test");
        reminder.cc = QStringLiteral("rm@broker.test");
        reminder.body = QStringLiteral("Your plan ends soon.");
        cases.push_back({reminder, MailFate::Mailed, "", ""});
        cases.push_back({mailOf("S1", "s1@clients.test"), MailFate::SentBefore, "", ""});
        cases.push_back({mailOf("U1", "u1@clients.test"), MailFate::MayHaveReached, "an earlier run stopped", ""});
        // An address of one blank counts as no address.
        cases.push_back({mailOf("N1", " "), MailFate::NotMailed, "no e-mail address", ""});
        cases.push_back({mailOf("B1", "not an address"), MailFate::NotMailed, "", ""});
        // Put into the file name, this code would lead out of the folder, so the client is left
        // out with a reason that starts with the code.
        ClientMail unfit = mailOf("../X", "x@clients.test");
        unfit.attachment = QStringLiteral("Statement_{code}.pdf");
        unfit.report = statement(unfit.client);
        cases.push_back({unfit, MailFate::NotMailed, "the client code", ""});
        // The file is not written anywhere; the reason names it without its folder.
        ClientMail gone = mailOf("F1", "f1@clients.test");
        gone.file = dir.filePath(QStringLiteral("Ledger_F1.pdf"));
        cases.push_back({gone, MailFate::NotMailed, "no file Ledger_F1.pdf", ""});
        // Refused by the peer itself, so the document had been prepared and its name is still
        // reported.
        ClientMail refused = mailOf("E1", "refused@clients.test");
        refused.attachment = QStringLiteral("Statement_{code}.txt");
        refused.bytes = QByteArray("E1");
        cases.push_back({refused, MailFate::NotMailed, "", "Statement_E1.txt"});
        // The caller has already decided against this mail, and its reason comes back word for
        // word.
        ClientMail none = mailOf("P1", "p1@clients.test");
        none.notMailed = QStringLiteral("no rows of the day");
        cases.push_back({none, MailFate::NotMailed, "no rows of the day", ""});
    }
    std::vector<ClientMail> mails;
    for (const Case& c : cases)
        mails.push_back(c.mail);
    std::vector<ui::Message> asked;
    QStringList heard;
    const MailRun run = MailRun::start(session, batch);
    const std::vector<ClientMailed> out = mailClients(
        run, peer.account(mail::Security::StartTls), mails,
        [&](const ui::Message& m) { return asked.push_back(m), false; },
        [&](const QString& client) { heard << client; });
    ASSERT_EQ(out.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.mail.client.toStdString());
        EXPECT_EQ(out[i].client, c.mail.client);
        EXPECT_EQ(out[i].fate, c.fate) << out[i].why.toStdString();
        // Only the start is compared, and an empty expectation accepts any wording.
        EXPECT_TRUE(*c.why == 0 || out[i].why.startsWith(QLatin1String(c.why))) << out[i].why.toStdString();
        // A reason is given exactly when the client was neither mailed now nor sent his mail
        // before.
        EXPECT_EQ(c.fate == MailFate::Mailed || c.fate == MailFate::SentBefore, out[i].why.isEmpty())
            << "why: " << out[i].why.toStdString();
        EXPECT_EQ(out[i].name, QLatin1String(c.name));
    }
    ASSERT_EQ(asked.size(), 1u) << "one question, of the unsettled alone";
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("1 client: U1. It may have reached the client.")))
        << asked[0].text.toStdString();
    // The callback hears of a client when his mail is tried. E1 is in the list although the server
    // refused him; S1, U1 and those left out beforehand are not.
    EXPECT_EQ(heard, (QStringList{"C1", "ab01", "AB01_X", "R1", "E1"}));

    const std::map<QString, QJsonObject> mailed = inbox();
    ASSERT_EQ(mailed.size(), 5u) << "S1 by the earlier run, then C1, ab01, AB01_X, R1; E1 refused";
    // Gives name=first five characters for each attachment, decoded from base64. The text for ab01
    // starts "Client ab01" and so shows as Statement_ab01.txt=Clien.
    const auto attached = [&](const char* to) {
        QStringList names;
        for (const auto& a : mailed.at(QString::fromLatin1(to))[QStringLiteral("attachments")].toArray())
            names << a[QStringLiteral("name")].toString() + QLatin1Char('=') +
                         QString::fromLatin1(QByteArray::fromBase64(a[QStringLiteral("bytes")].toString().toLatin1()))
                             .left(5);  // a PDF by its mark, whatever its version
        return names;
    };
    EXPECT_EQ(attached("c1@clients.test"), QStringList{"Statement_C1.pdf=%PDF-"});
    EXPECT_EQ(attached("ab01@clients.test"), QStringList{"Statement_ab01.txt=Clien"});
    EXPECT_EQ(attached("ab01x@clients.test"), QStringList{"Ledger_AB01_X.pdf=%PDF-"});
    EXPECT_TRUE(attached("r1@clients.test").isEmpty());
    EXPECT_EQ(mailed.at(QStringLiteral("r1@clients.test"))[QStringLiteral("cc")].toString(), "rm@broker.test");
    EXPECT_EQ(test::read(kept), test::read(written)) << "a copy kept where the clerk keeps them";
    EXPECT_TRUE(QFile::exists(written)) << "a file written before the run stays";
    // E1 was tried and refused, so his row does not count as sent.
    EXPECT_EQ(count(tables::MAIL_BATCH_LOG, "STATUS = 'SEND'"), 5) << "S1, C1, ab01, AB01_X, R1";

    // The dispatch's kind: a copy and its signature, the run's own log
    // saying what earlier runs left and told of each fate in its turn.
    const QString copy = dir.filePath(QStringLiteral("CUCN_D1.html"));
    test::write(copy, "<html>D1</html>");
    std::vector<ClientMail> dispatched;
    OwnLog log;
    // All six share one file, and each gets an empty log entry, which means nothing is known of
    // him yet. The lines after the loop then change one thing for each client but D6's
    // neighbour-free first case, D1, which gets a signature.
    for (const char* code : {"D1", "D2", "D3", "D4", "D5", "D6"}) {
        ClientMail m = mailOf(code, "");
        m.address = m.client.toLower() + QStringLiteral("@clients.test");
        m.file = copy;
        dispatched.push_back(m);
        log.said.push_back({});
    }
    log.signatures[0] = {QStringLiteral("CUCN_D1_SIGN.p7s"), "PKCS7 of "};
    log.said[1].fate = MailFate::SentBefore;
    log.said[2].fate = MailFate::MayHaveReached;
    log.said[3].unlogged = QStringLiteral("too long for the log");
    dispatched[4].address.clear();
    dispatched[5].address = QStringLiteral("refused@clients.test");
    // The kind differs from the batch above, so the rows that one left do not decide any fate
    // here.
    const MailRun dispatch = MailRun::start(session, {QStringLiteral("CONTRACT_NOTE"), batch.exchange, batch.from, {}});
    const std::vector<ClientMailed> fates =
        mailClients(dispatch, peer.account(mail::Security::StartTls), dispatched, log);
    ASSERT_EQ(fates.size(), dispatched.size());
    EXPECT_EQ(fates[0].fate, MailFate::Mailed);
    EXPECT_EQ(fates[1].fate, MailFate::SentBefore);
    EXPECT_EQ(fates[2].fate, MailFate::MayHaveReached);
    EXPECT_EQ(fates[3].why, QStringLiteral("too long for the log"));
    EXPECT_EQ(fates[4].why, noAddressReason());
    EXPECT_EQ(fates[5].fate, MailFate::NotMailed);
    // D5 comes first because a client without an address is settled before any mail goes, and no
    // "sending" is told of him. D2 and D3 were settled by earlier runs and D4 by the log, so the
    // log hears nothing about them.
    EXPECT_EQ(log.told, (QStringList{"not mailed D5", "sending D1", "mailed D1", "sending D6", "not mailed D6"}))
        << "a row before each mail and its fate after; none of what earlier runs left or the log refused";
    // The copy and its signature.
    EXPECT_EQ(inbox().at(QStringLiteral("d1@clients.test"))[QStringLiteral("attachments")].toArray().size(), 2);
    EXPECT_EQ(count(tables::MAIL_BATCH_LOG, "STATUS = 'SEND'"), 5) << "the run's own log, not the batches' record";
    EXPECT_TRUE(QFile::exists(copy)) << "a copy is mailed where it lies and stays";
}

// A file rewritten while the run mails it (another workstation's run
// writing it again): the client gets, the run keeps and the log is handed
// the bytes the step read, and the step reports their digest.
TEST_F(ClientMailingTest, TheBytesMailedKeptAndSignedAreTheOnesReadOnce) {
    const QString file = dir.filePath(QStringLiteral("CUCN_K1.html"));
    test::write(file, "<html>note of K1</html>");
    const QString kept = dir.filePath(QStringLiteral("CUCN_K1_kept.html"));
    ClientMail m;
    m.client = QStringLiteral("K1");
    m.address = QStringLiteral("k1@clients.test");
    m.file = file;
    m.kept = kept;
    OwnLog log;
    // One entry for the one mail of this run.
    log.said.resize(1);
    log.signatures[0] = {QStringLiteral("CUCN_K1_SIGN.p7s"), "signed: "};
    const MailRun run = MailRun::start(session, batch);
    const std::vector<ClientMailed> out =
        mailClients(run, peer.account(mail::Security::StartTls), {m}, log,
                    [&](const QString&) { test::write(file, "<html>note of K1, written again</html>"); });
    ASSERT_EQ(out.at(0).fate, MailFate::Mailed) << out[0].why.toStdString();
    const QByteArray note("<html>note of K1</html>");
    const QJsonArray attachments =
        inbox().at(QStringLiteral("k1@clients.test"))[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(QByteArray::fromBase64(attachments[0][QStringLiteral("bytes")].toString().toLatin1()), note);
    // The signature carries the same first text, so what was signed is what was mailed.
    EXPECT_EQ(QByteArray::fromBase64(attachments[1][QStringLiteral("bytes")].toString().toLatin1()), "signed: " + note);
    EXPECT_EQ(test::read(kept), note);
    // SHA-256 in hex, the document first and the signature after it, in the order of the
    // attachments.
    EXPECT_EQ(out[0].digests,
              (QStringList{QString::fromLatin1(QCryptographicHash::hash(note, QCryptographicHash::Sha256).toHex()),
                           QString::fromLatin1(
                               QCryptographicHash::hash("signed: " + note, QCryptographicHash::Sha256).toHex())}));
}

// A mail handed over whole whose answer was not read (the connection lost
// after the final dot, a reply later than the wait) may be with the server:
// it is never counted not sent, and the next run asks about it, No unless
// answered, as of a killed run's.
TEST_F(ClientMailingTest, AMailWhoseAnswerWasNotReadIsAskedAboutAtTheNextRun) {
    // The script is passed to the peer as its arguments. The late answer comes after 3 seconds
    // while the account waits 1, so the wait is over before the reply arrives.
    const struct {
        const char* what;
        QStringList script;
    } cases[] = {{"dropped after the final dot", {"--drop-after-dot"}}, {"answered late", {"--answer-after", "3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would find K1's row from the first one and ask about it
        // before mailing.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::MAIL_BATCH_LOG)));
        const test::SmtpPeer lost(test::SmtpPeer::Mode::StartTls, true, {}, {}, c.script);
        mail::SmtpAccount account = lost.account(mail::Security::StartTls);
        account.replySeconds = 1;
        // Goes to a peer of its own, so what the fixture's peer receives comes from the following
        // run.
        const std::vector<ClientMailed> first =
            mailClients(MailRun::start(session, batch), account, threeStatements(), {});
        ASSERT_EQ(first.size(), 3u);
        EXPECT_EQ(first[0].fate, MailFate::MayHaveReached) << first[0].why.toStdString();
        EXPECT_TRUE(first[0].why.contains(QStringLiteral("it may have reached the client")))
            << first[0].why.toStdString();
        // One mail for three clients: the run did not go on to K2 and K3 after the answer was
        // lost.
        EXPECT_EQ(lost.received().size(), 1u) << "the server holds it";
        // The row keeps the mark it got before the mail. Taking it away would make the next run
        // mail K1 a second time without asking.
        EXPECT_EQ(count(tables::MAIL_BATCH_LOG, "CODE = 'K1' AND STATUS = 'SENDING'"), 1);

        std::vector<ui::Message> asked;
        const std::vector<ClientMailed> next =
            mailClients(MailRun::start(session, batch), peer.account(mail::Security::StartTls), threeStatements(),
                        [&](const ui::Message& m) { return asked.push_back(m), false; });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(QStringLiteral("1 client: K1"))) << asked[0].text.toStdString();
        EXPECT_EQ(next[0].fate, MailFate::MayHaveReached);
        EXPECT_EQ(next[1].fate, MailFate::Mailed);
        EXPECT_FALSE(inbox().count(QStringLiteral("k1@clients.test"))) << "nobody mailed twice unasked";
    }
}

// A server or an account that fails stops the run at its first client: the
// failure named once, the others listed as not tried, nothing recorded as
// gone; one refused log-in, not one a client.
TEST_F(ClientMailingTest, AFailingServerOrAccountStopsTheRunAtItsFirstClient) {
    using P = test::SmtpPeer;
    int closedPort = 0;
    {
        const P gone(P::Mode::Plain, false);
        closedPort = gone.account(mail::Security::StartTls).port;
    }
    // Each case changes either the peer or the account. An empty words matches any reason, as
    // every text contains the empty one. The function type is std::function because one case
    // captures the closed port, which a plain function pointer could not hold.
    const struct {
        const char* what;
        P::Mode mode;
        QStringList script;
        std::function<void(mail::SmtpAccount&)> spoil;
        const char* words;
    } cases[] = {
        {"never answers", P::Mode::Plain, {"--silent"}, [](mail::SmtpAccount& a) { a.replySeconds = 1; }, ""},
        {"nobody there", P::Mode::Plain, {}, [&](mail::SmtpAccount& a) { a.port = closedPort; }, ""},
        {"421 greeting",
         P::Mode::Plain,
         {"--greeting", "421 4.3.2 Too busy"},
         [](mail::SmtpAccount&) {},
         "421 4.3.2 Too busy"},
        {"wrong password",
         P::Mode::StartTls,
         {},
         [](mail::SmtpAccount& a) { a.password = QStringLiteral("wrong"); },
         "refused the log-in"},
        {"untrusted certificate", P::Mode::StartTls, {}, [](mail::SmtpAccount& a) { a.caFile.clear(); }, ""},
        {"no STARTTLS", P::Mode::Plain, {}, [](mail::SmtpAccount&) {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const P failing(c.mode, c.mode != P::Mode::Plain, {}, {}, c.script);
        mail::SmtpAccount account = failing.account(mail::Security::StartTls);
        // Applied after the account is taken from the peer, so the case overrides working settings
        // one at a time.
        c.spoil(account);
        const std::vector<ClientMailed> out =
            mailClients(MailRun::start(session, batch), account, threeStatements(), {});
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].fate, MailFate::NotMailed);
        EXPECT_TRUE(out[0].why.contains(QString::fromUtf8(c.words))) << out[0].why.toStdString();
        // The later clients carry a reason that names K1, the one at whom the run stopped, and not
        // a failure of their own.
        for (size_t i = 1; i < out.size(); ++i) {
            EXPECT_EQ(out[i].fate, MailFate::NotMailed);
            EXPECT_EQ(out[i].why, notTriedReason(QStringLiteral("K1")));
        }
        // K1's row is gone as well: a row left at SENDING would make the next run ask about a mail
        // that did not go.
        EXPECT_EQ(count(tables::MAIL_BATCH_LOG), 0) << "nothing went: the next run mails them unasked";
    }
}

// The server's own words are kept with a refused mail; a later run mails
// again those it refused for now (451) and names those it refused for good
// (550) without trying them, unless the clerk asks for them.
TEST_F(ClientMailingTest, TheServersWordsAreKeptAndOnlyItsTemporaryRefusalsAreMailedAgain) {
    // K2 is refused for good with 550 and K3 put off with 451, while K1 is accepted.
    const test::SmtpPeer refusing(test::SmtpPeer::Mode::StartTls, true, QStringLiteral("k2@clients.test"), {},
                                  {"--defer", "k3@clients.test"});
    const std::vector<ClientMailed> first =
        mailClients(MailRun::start(session, batch), refusing.account(mail::Security::StartTls), threeStatements(), {});
    EXPECT_EQ(first[0].fate, MailFate::Mailed);
    EXPECT_TRUE(first[1].why.contains(QStringLiteral("the recipient <k2@clients.test>: 550 No such user here")))
        << first[1].why.toStdString();
    EXPECT_TRUE(first[2].why.contains(QStringLiteral("451 4.7.1 Greylisted, try again later (refused for now)")))
        << first[2].why.toStdString();
    // The status tells the next run what to do: SEND is left alone, REFUSED is asked about and
    // DEFERRED is mailed again. The reply is kept without the recipient's address, and K1, who was
    // not refused, shows ~ in its place.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CODE, STATUS, REPLY FROM %1 ORDER BY CODE").arg(table(tables::MAIL_BATCH_LOG))),
        (QStringList{"K1|SEND|~", "K2|REFUSED|550 No such user here",
                     "K3|DEFERRED|451 4.7.1 Greylisted, try again later"}));

    // The order matters. The first pass answers No, which mails K3 and leaves K2 refused; the
    // second therefore finds K3 sent before, asks about K2 again and mails him on Yes.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "asked for" : "not asked for");
        std::vector<ui::Message> asked;
        const std::vector<ClientMailed> later =
            mailClients(MailRun::start(session, batch), peer.account(mail::Security::StartTls), threeStatements(),
                        [&](const ui::Message& m) { return asked.push_back(m), yes; });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(QStringLiteral("the mail of 1 client for good: K2 (550 No such user here)")))
            << asked[0].text.toStdString();
        EXPECT_EQ(later[0].fate, MailFate::SentBefore);
        EXPECT_EQ(later[1].fate, yes ? MailFate::Mailed : MailFate::NotMailed);
        if (!yes) {
            EXPECT_EQ(later[1].why, refusedBeforeReason(QStringLiteral("550 No such user here")));
            EXPECT_EQ(later[2].fate, MailFate::Mailed) << "a temporary refusal is mailed again, unasked";
        } else {
            EXPECT_EQ(later[2].fate, MailFate::SentBefore);
        }
    }
    // K1 is not among them, as his mail went to the refusing peer.
    EXPECT_EQ(inbox().size(), 2u) << "K3 once, K2 once asked for";
}

// Two clients whose codes differ only in case would be taken for each
// other wherever folders fold case: the run refuses by name, asking and
// mailing nothing.
TEST_F(ClientMailingTest, CodesThatDifferOnlyInCaseRefuseTheRun) {
    // Statement_AB01.txt and Statement_ab01.txt would be one file in a folder that ignores case.
    std::vector<ClientMail> mails(2);
    mails[0].client = QStringLiteral("AB01");
    mails[1].client = QStringLiteral("ab01");
    for (ClientMail& m : mails) {
        m.address = m.client + QStringLiteral("@clients.test");
        m.attachment = QStringLiteral("Statement_{code}.txt");
        m.bytes = QByteArray("x");
    }
    const MailRun run = MailRun::start(session, batch);
    // The message is compared in full because it has to name both codes for the clerk to find
    // them.
    try {
        mailClients(run, peer.account(mail::Security::StartTls), mails, {});
        ADD_FAILURE() << "mailed";
    } catch (const MailRunRefused& e) {
        EXPECT_EQ(e.message().text, QStringLiteral("The client codes AB01 and ab01 differ only in case: one's "
                                                   "documents would be taken for the other's."));
    }
    EXPECT_TRUE(peer.received().empty());
    // The refusal comes before the first row is written, so a corrected run starts with nothing to
    // ask about.
    EXPECT_EQ(count(tables::MAIL_BATCH_LOG), 0);
}

// A run killed anywhere: the next run never counts a client whose mail's
// fate is unknown as sent, asks about him alone, and leaves him out on No;
// a client reported sent before had his mail, and nobody gets two.
TEST_F(ClientMailingTest, AKilledRunsUnsettledMailsAreAskedAboutNeverCountedSent) {
    // The child is given this peer's port and certificate file, so its mails and those of the
    // following run are counted in one place.
    const mail::SmtpAccount account = peer.account(mail::Security::StartTls);
    bool leftUnknown = false;
    // Kills the child at its first point, then at its second and so on, until one run ends by
    // itself. The limit below stops the loop if that does not happen.
    for (int point = 1;; ++point) {
        ASSERT_LT(point, 300) << "the run never ran to its end";
        // The log starts empty for each point, but the peer keeps the mails of all of them. That
        // is why the checks compare counts taken before and after.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::MAIL_BATCH_LOG)));
        // Counted by address: the peer's files do not list in the order received.
        const auto perClient = [&] {
            std::map<QString, int> n;
            for (const QJsonObject& m : peer.received())
                ++n[m[QStringLiteral("rcpt_tos")].toArray().at(0).toString()];
            return n;
        };
        // Three counts enclose the two runs: start to between is what the killed child mailed,
        // between to end what the following run mailed.
        std::map<QString, int> start = perClient();
        const bool killed = test::runKilledAt("client-mailing", point,
                                              {{QStringLiteral("source"), database.dataSourceText()},
                                               {QStringLiteral("port"), QString::number(account.port)},
                                               {QStringLiteral("ca"), account.caFile}});
        // The killed program's session may still hold its lock a moment on a
        // loaded server; the next run is another clerk's, a while later.
        test::waitForOtherSessions(db());
        std::map<QString, int> between = perClient();
        std::vector<ui::Message> asked;
        const std::vector<ClientMailed> later =
            mailClients(MailRun::start(session, batch), account, threeStatements(),
                        [&](const ui::Message& m) { return asked.push_back(m), false; });
        std::map<QString, int> end = perClient();
        const auto mailsTo = [&](const QString& client, std::map<QString, int>& from, std::map<QString, int>& to) {
            const QString address = client.toLower() + QStringLiteral("@clients.test");
            return to[address] - from[address];
        };
        QStringList unsettled;
        for (const ClientMailed& o : later) {
            SCOPED_TRACE(QStringLiteral("%1, killed at point %2").arg(o.client).arg(point).toStdString());
            const int first = mailsTo(o.client, start, between), second = mailsTo(o.client, between, end);
            EXPECT_LE(first + second, 1) << "nobody gets two";
            if (o.fate == MailFate::SentBefore)
                EXPECT_EQ(first, 1) << "sent before only when it went";
            else if (o.fate == MailFate::Mailed)
                EXPECT_EQ(second, 1);
            else if (o.fate == MailFate::MayHaveReached)
                unsettled << o.client;
            else
                ADD_FAILURE() << "not mailed: " << o.why.toStdString();
        }
        // However many clients are unsettled, they are put into one question, and with none there
        // is no question.
        EXPECT_EQ(asked.size(), unsettled.isEmpty() ? 0u : 1u) << "point " << point;
        for (const QString& client : unsettled)
            EXPECT_TRUE(asked[0].text.contains(client)) << "point " << point;
        leftUnknown = leftUnknown || !unsettled.isEmpty();
        // The last pass has no kill, yet the checks above ran for it too: the following run has to
        // find the child's complete log and mail nobody twice.
        if (!killed) {
            // Each write is a point there: some kill fell between a row and its mail.
            if (test::testEngine() == db::Engine::Sqlite) {
                // Shows that the loop did meet an unsettled mail; without one, the checks on the
                // question would have passed without being put to use.
                EXPECT_TRUE(leftUnknown);
            }
            break;
        }
    }
}

}  // namespace
