/*
 * Drives the trade confirmation window and the mail run over the fixture's week of trades, then
 * checks what came out: files, printed text, message boxes and the mails a test SMTP peer
 * received. The tests of files, printing and single mailing press the window's buttons, while the
 * two tests of competing runs call mailConfirmations directly. Exported files land under a
 * temporary application folder, in a subfolder named after the server's date. What a run has
 * mailed is remembered in the database, so the order of runs within a mail test matters.
 */
#include "ConfirmationFixture.h"
#include "OtherWorkstation.h"
#include "PrintPipe.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "common/DateText.h"
#include "common/MailRun.h"
#include "contracts/ConfirmationExport.h"
#include "contracts/screens/COCONF.h"
#include "platform/reports/ReportSite.h"
#include "platform/secrets/Secrets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <map>
#include <thread>

namespace velto::contracts {
namespace {

// Puts the session and the report site into one temporary folder, so that exports and print files
// of a test stay apart from those of other tests.
class ConfirmationExportTest : public ConfirmationFixture {
protected:
    ConfirmationExportTest() {
        session.applicationFolder = folder.path();
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        // The site is set through a free function and not held by this object, so the destructor
        // has to put an empty one back before the next test.
        report::setSite({folder.path(), folder.filePath(QStringLiteral("clerk")), print.command});
    }
    ~ConfirmationExportTest() override { report::setSite({}); }

    // The window on the fixture's week.
    std::unique_ptr<COCONF> window() {
        // The window takes the session as the constructor above left it, hence NSE as its
        // exchange. The two dates are kFrom and kExpiry, typed as a user would.
        auto w = std::make_unique<COCONF>(session);
        w->Text4->setText(QStringLiteral("20-03-2024"));
        w->Text6->setText(QStringLiteral("26-03-2024"));
        return w;
    }

    // The folder is named by the database server's date, while the files in it carry the first day
    // of the confirmation, 20032024. The two must not be mixed up when a path is built.
    QString dated() const {
        return QDir(folder.path()).filePath(GetServerDate(session).toString(QStringLiteral("ddMMyyyy")));
    }
    // Sorting by name makes the positions dependable: exported()[0] is C1's or G1's file in the
    // tests below.
    QStringList exported() const { return QDir(dated()).entryList(QDir::Files, QDir::Name); }

    // Must stay declared before print: members are initialised in the order of declaration, and
    // print takes folder.path(). In reverse order at the end, print is gone before the folder is
    // deleted.
    QTemporaryDir folder;
    const test::PrintPipe print{folder.path()};
};

TEST_F(ConfirmationExportTest, ClientFilesHoldEachClientsOwnConfirmation) {
    // The slash in the code separates folders in a path, and the code begins the file name. The
    // client is inserted by hand with a row for NSE alone, since client() would add one for MCX
    // too.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "A/1"}, {"PAR_NAME", "SLASHED"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "A/1"}, {"EXCHANGE", "NSE"}});
    trade(41, "A/1", "NSE", kFrom, "13:00:00", "FUTCURUSDINR26MAR2024", 1000, 83, 0);
    auto w = window();
    // With all exchanges chosen C3 gets a file, although he trades on MCX alone. OWN1 also trades
    // on MCX, but under the code set there as COMCMID, and gets none.
    w->Combo1->setCurrentText(QStringLiteral("All"));
    w->Check11->setChecked(true);  // "Export In PDF" alone: one PDF per client
    w->Command6_Click();
    // One client who cannot be written does not stop the others: the success is said first, then a
    // second message names who was left out and why.
    ASSERT_EQ(dialogs.messages.size(), 2u) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.messages[0].text, "Trade Confirmation Successfully Exported");
    EXPECT_EQ(dialogs.messages[1].title, "Validate");
    EXPECT_EQ(dialogs.messages[1].text,
              "No file was written for:\nA/1: the client code holds a character no file name may hold");
    EXPECT_EQ(exported(), QStringList({"C1_All_CONF_RIR_20032024.pdf", "C2_All_CONF_RIR_20032024.pdf",
                                       "C3_All_CONF_RIR_20032024.pdf"}));
    // The dash makes pdftotext write to standard output, so the PDF's text is checked without a
    // second file.
    const QString text =
        test::run(QStringLiteral("pdftotext"), {QDir(dated()).filePath(exported()[0]), QStringLiteral("-")}).out;
    EXPECT_TRUE(text.contains(QStringLiteral("CLIENT C1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("CLIENT C2")));
    // C1's first trade with its brokerage: 5000 x 83 = 415000, plus 10 charged, gives 415010.00.
    EXPECT_TRUE(text.contains(QStringLiteral("415010.00"))) << text.toStdString();

    // The custodial book gives files to its own clients alone.
    trade(21, "C2", "NSE", kFrom, "12:00:00", "FUTCURUSDINR26MAR2024", 1000, 83, 1, "11", 0, nullptr,
          tables::CUCTRNMAST);
    // The PDFs of the first export go, or the listing below would show them beside the new file.
    QDir(dated()).removeRecursively();
    // click() also emits the button's clicked signal, as a user's press does; setChecked() changes
    // the state and emits toggled alone.
    w->Check9->click();
    w->Check11->setChecked(false);
    w->Check14->setChecked(true);
    w->Command6_Click();
    // C2 has the one trade in the custodial book, so the clients of the ordinary book get nothing.
    // The exchange is still "All" from the first export, and the file name shows it.
    EXPECT_EQ(exported(), QStringList{"C2_All_CONF_RIR_20032024.txt"});
}

TEST_F(ConfirmationExportTest, GroupFilesFollowTheListedGroups) {
    auto w = window();
    w->Check13->setChecked(true);
    // The group codes are typed with a comma between them, and each gets a file of its own. C1 and
    // C3 belong to G1, C2 to G2.
    w->Text5->setText(QStringLiteral("G1,G2"));
    w->Command6_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.last().title, "Message");
    EXPECT_EQ(dialogs.last().text, "Trade Confirmation Export Successfully");
    EXPECT_EQ(w->Text5->text(), "G1,G2");
    EXPECT_EQ(exported(), QStringList({"G1_NSE_CONF_RIR_20032024.txt", "G2_NSE_CONF_RIR_20032024.txt"}));
    const QString g1 = QString::fromUtf8(test::read(QDir(dated()).filePath(exported()[0])));
    EXPECT_TRUE(g1.contains(QStringLiteral("CLIENT C1")));
    EXPECT_FALSE(g1.contains(QStringLiteral("CLIENT C2")));

    // Without a file option the whole confirmation goes to the page file,
    // and Dos Print hands it to the site's print.bat.
    w->Check13->setChecked(false);
    // The list of groups goes as well as the tick, and C2's name in the printed text shows that
    // the print is not confined to G1.
    w->Text5->clear();
    w->Command5_Click();
    const QString printed = print.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("CLIENT C2"))) << printed.toStdString();
    // The count is still one, from the export: printing adds no message of its own.
    EXPECT_EQ(dialogs.messages.size(), 1u) << dialogs.texts().join('|').toStdString();
}

TEST_F(ConfirmationExportTest, MailGoesToEachClientWithAnAddressAndFailuresAreNamed) {
    // The peer refuses mail to C2's address, so that one run has both a success and a failure to
    // report.
    const test::SmtpPeer peer(test::SmtpPeer::Mode::Tls, true, QStringLiteral("c2@clients.test"));
    QTemporaryDir keys;
    // Both variables are set before the password is protected and stay set until the last mail
    // run, as the window reads the stored account itself.
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    qputenv("VELTO_SMTP_CA_FILE", peer.account(mail::Security::Tls).caFile.toLocal8Bit());
    const mail::SmtpAccount account = peer.account(mail::Security::Tls);
    // Without a WHERE the account goes to the row of each exchange. The password is stored
    // protected, under the name of its own column.
    db().execute(
        QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?").arg(table(tables::CUPARA)),
        {QStringLiteral("smtps://127.0.0.1:%1").arg(account.port), account.user,
         secrets::protect(account.password, QStringLiteral("CUPARA.SMTPASSWORD"))});

    auto w = window();
    // The run on NSE counts two clients. C3, who has no address, trades on MCX alone and does not
    // come into it.
    w->Command2_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_TRUE(
        dialogs.last().text.startsWith(QStringLiteral("Trade Confirmation sent to 1 of 2 clients. Not sent:\nC2: ")))
        << dialogs.last().text.toStdString();
    auto received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["to"].toString(), "c1@clients.test");
    EXPECT_EQ(received[0]["subject"].toString(), "Trade Confirmation");
    EXPECT_EQ(received[0]["body"].toString().trimmed(), "");
    // The attachment's name holds the client code and both dates of the week, unlike an exported
    // file, which has the first date alone.
    const QJsonArray attachments = received[0]["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject()["name"].toString(), "Confirmation_C1_20032024_26032024.txt");
    // The peer hands over the attachment's bytes as base64 text within its JSON, so they are
    // decoded before the search.
    const QString sent =
        QString::fromUtf8(QByteArray::fromBase64(attachments[0].toObject()["bytes"].toString().toLatin1()));
    EXPECT_TRUE(sent.contains(QStringLiteral("CLIENT C1"))) << sent.toStdString();

    // "Outlook Express" writes the subject into the body; every mail sent is
    // said so. C1 had his week's confirmation: he is not mailed it again, unasked.
    w->Option3->setChecked(true);
    // The same code at both ends narrows the run to C1, the client whose mail went through above.
    w->Text1->setText(QStringLiteral("C1"));
    w->Text2->setText(QStringLiteral("C1"));
    // Counting from here shows that the run adds one message, its closing one. A question about
    // mailing again would have made it two.
    const size_t shown = dialogs.messages.size();
    w->Command2_Click();
    EXPECT_EQ(dialogs.messages.size(), shown + 1) << "nothing asked";
    EXPECT_EQ(dialogs.last().title, "Message");
    EXPECT_EQ(dialogs.last().text, "Confirmation Report Emailed to Clients Successfully\nNo. Of Files Sent Before: 1");
    EXPECT_EQ(peer.received().size(), received.size());
    qunsetenv("VELTO_SITE_KEY");
    qunsetenv("VELTO_SMTP_CA_FILE");
}

// Two clerks mail the week's confirmations at once: while the first run is in
// the midst of a client's mail, the second of the same exchange and week is
// refused before it mails anyone, and a run of another batch (every
// exchange, C2 alone) writes its own attachment meanwhile. Each client gets
// the first run's mail once, and every mail holds its addressee's
// confirmation alone, under his code and the week.
TEST_F(ConfirmationExportTest, TwoRunsAtOnceMailEachClientOnceWithHisOwnConfirmation) {
    // The peer holds the mail to C1 until release() is called. This keeps the first run open in
    // the middle of its work for as long as the test needs.
    const test::SmtpPeer peer(test::SmtpPeer::Mode::Tls, true, {}, QStringLiteral("c1@clients.test"));
    const mail::SmtpAccount account = peer.account(mail::Security::Tls);
    const ConfirmationOutput nse{week(), {}, QStringLiteral("NSE"), {}};
    ConfirmationOutput c2Everywhere{week("All"), {}, QStringLiteral("All"), {}};
    // Another exchange and another range of clients make this a different batch from nse, although
    // both would mail C2.
    c2Everywhere.request.fromCode = c2Everywhere.request.toCode = QStringLiteral("C2");

    // The first clerk's workstation: a connection of its own.
    ConfirmationMail first;
    std::thread firstClerk([&] {
        // The thread fills a session of its own and shares no connection with the test's. It
        // copies vars and the folder while the main thread is still waiting for the peer.
        Session mine;
        mine.con3 = database.connect();
        mine.user = owner();
        mine.vars = session.vars;
        mine.applicationFolder = session.applicationFolder;
        first = mailConfirmations(mine, nse, account, MailType::Outlook);
    });
    // Without this wait the second run could start first, and the refusal would fall on the wrong
    // clerk.
    ASSERT_TRUE(peer.waitUntilHeld()) << "the first run reached C1's mail";
    const size_t before = peer.received().size();
    EXPECT_EQ(test::refusalOf([&] { mailConfirmations(session, nse, account, MailType::Outlook); }),
              QStringLiteral("Mail of Trade Confirmation of NSE for 20-03-2024 to 26-03-2024 is "
                             "in progress on another workstation!"));
    EXPECT_EQ(peer.received().size(), before) << "refused before its first mail";
    // This run starts and ends while the first is still held, so a refusal applies to the same
    // batch and not to mailing as a whole.
    const ConfirmationMail other = mailConfirmations(session, c2Everywhere, account, MailType::Outlook);
    peer.release();
    // first is written by the thread and may be read only after the join.
    firstClerk.join();
    EXPECT_EQ(first.sent, 2);
    EXPECT_TRUE(first.failed.isEmpty()) << first.failed.join('|').toStdString();
    EXPECT_EQ(other.sent, 1);

    // Mails are counted by address, so that a second mail to the same client shows up as a number
    // and is not lost.
    std::map<QString, int> mails;
    for (const QJsonObject& m : peer.received()) {
        const QString to = m["to"].toString();
        ++mails[to];
        const QJsonObject attached = m["attachments"].toArray()[0].toObject();
        EXPECT_EQ(attached["name"].toString(),
                  QStringLiteral("Confirmation_%1_20032024_26032024.txt").arg(to.section('@', 0, 0).toUpper()));
        const QString text = QString::fromUtf8(QByteArray::fromBase64(attached["bytes"].toString().toLatin1()));
        const bool toC1 = to == QLatin1String("c1@clients.test");
        EXPECT_TRUE(text.contains(toC1 ? QStringLiteral("CLIENT C1") : QStringLiteral("CLIENT C2")))
            << to.toStdString() << " was mailed:\n"
            << text.toStdString();
        EXPECT_FALSE(text.contains(toC1 ? QStringLiteral("CLIENT C2") : QStringLiteral("CLIENT C1")))
            << to.toStdString() << " was mailed:\n"
            << text.toStdString();
    }
    // C2 has two mails because he is in both batches, one from the first run and one from the run
    // over every exchange. C1 is in the first batch alone.
    EXPECT_EQ(mails, (std::map<QString, int>{{"c1@clients.test", 1}, {"c2@clients.test", 2}}));
}

// Two workstations that start the week's confirmations together mail each
// client once; a run after them mails none of them again, unasked.
TEST_F(ConfirmationExportTest, ALaterRunNeverMailsAClientAgain) {
    const test::SmtpPeer peer(test::SmtpPeer::Mode::Tls);
    const ConfirmationOutput nse{week(), {}, QStringLiteral("NSE"), {}};
    ConfirmationMail last;
    // The helper calls this function for each run with the session to use and the question to ask.
    // last is overwritten each time, so at the end it tells of the final run.
    const test::BatchRunTwice runs =
        test::runBatchTwice(database, session, peer, [&](Session& s, const MailAgain& again) {
            last = mailConfirmations(s, nse, peer.account(mail::Security::Tls), MailType::Outlook, again);
        });
    const std::map<QString, int> once{{"c1@clients.test", 1}, {"c2@clients.test", 1}};
    EXPECT_EQ(runs.together, once);
    EXPECT_TRUE(runs.asked.empty()) << "what went is not asked about";
    // The counts stay the same whether the answer prepared is no or yes, since the question is
    // never put and neither answer is used.
    EXPECT_EQ(runs.afterNo, once);
    EXPECT_EQ(runs.afterYes, once);
    EXPECT_EQ(last.sent, 0);
    // The clients passed over are named in sentBefore and not counted as sent, so a run that mails
    // nobody can still say why.
    EXPECT_EQ(last.sentBefore, (QStringList{"C1", "C2"}));
}

}  // namespace
}  // namespace velto::contracts
