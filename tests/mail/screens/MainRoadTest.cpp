/*
 * Follows a day's contract notes from their creation to the clients' inboxes, through the real
 * note and mail screens and a local SMTP peer. The fixture adds clients who each take a different
 * way: delivered, without an address, or refused by the server. The test writes the notes, presses
 * MAIL, and collects and sends them inside the modal mail screen. It then compares the upload
 * folder, the log table, the closing message, the received mail and the log report, which must all
 * tell the same story.
 */
#include "Modal.h"
#include "SigningKit.h"
#include "SmtpPeer.h"
#include "../../contracts/NoteFixture.h"
#include "common/screens/ScreenRegistry.h"
#include "contracts/DigitalLog.h"
#include "contracts/screens/FrmCuContractNoteHtml.h"
#include "mail/screens/AttachScreens.h"
#include "mail/screens/frmsendmail.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileSystemModel>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <map>

namespace velto::contracts {
namespace {

// A new user's day end: the HTML notes written, "MAIL" pressed, the notes
// collected, signed and mailed over SMTP, and the log listed.
class MainRoadTest : public NoteFixture {
protected:
    // The address given to the peer is the one it turns away, so EF04 below fails at the server
    // and not for lack of an address.
    MainRoadTest() : peer(test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")) {
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = 'AB01'").arg(table(tables::CUPARTYMST)),
                     {QStringLiteral("ab01@client.test")});
        // CD03 gets no address, so its note is collected but cannot be mailed.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "CD03"}, {"PAR_NAME", "No Mail Traders"}});
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", "EF04"}, {"PAR_NAME", "Refused Exports"}, {"EMAILNO", "refused@client.test"}});
        // A code with "_", whose note's name begins as AB01's would.
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", "AB01_X"}, {"PAR_NAME", "Underscore Traders"}, {"EMAILNO", "ab01x@client.test"}});
        // The contract and its trade must carry the same serial. It therefore moves on only in the
        // trade call, giving CD03 10, EF04 11 and AB01_X 12.
        int serial = 10;
        for (const char* code : {"CD03", "EF04", "AB01_X"}) {
            insert(tables::CUPARTYCONT, {{"PARTY_CD", code},
                                         {"PDATE", kDay},
                                         {"EXCHANGE", "NSE"},
                                         {"CONTSLNO", serial},
                                         {"CONTNO", QStringLiteral("NSE/%1").arg(serial)}});
            trade(code, QStringLiteral("NSE"), serial++, "10:00:00", "FUTCUR", "USDINR", 1, 60, 1);
        }
        // This is the address in the kit's certificate, so the company's setting and the signing
        // identity agree.
        db().execute(QStringLiteral("UPDATE %1 SET CERTMAILID = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("certs@broker.test")});
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        insert(tables::MSGSETUP, {{"SMTPHOST", a.host},
                                  {"SMTPUSER", a.user},
                                  {"SMTPPWD", a.password},
                                  {"SMTPPORT", a.port},
                                  {"UPLOAD_PATH", out.filePath(QStringLiteral("upload"))}});
        QDir().mkpath(out.filePath(QStringLiteral("upload")));
        // The peer's own CA file lets the StartTls connection be verified. The variable belongs to
        // the whole process, so the destructor removes it.
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
        session.applicationFolder = out.path();
        QFile ini(out.filePath(QStringLiteral("velto.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Signing]\nFolder=" + kit.folder().toUtf8() + "\n");
        ini.close();
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginName = QStringLiteral("Admin");
        registry.bind(session, nullptr, nullptr);
        mail::attachScreens(registry);
    }
    ~MainRoadTest() override { qunsetenv("VELTO_SMTP_CA_FILE"); }

    // Each row comes back as one string with its columns joined by "|", and a missing address
    // appears as "~". The order by code is what lets the test compare rows by index.
    QStringList log() {
        return rows(
            QStringLiteral("SELECT CODE, EMAILNO, STATUS FROM %1 ORDER BY CODE").arg(table(tables::DIGITAL_LOGFILE)));
    }

    // Members are destroyed in reverse order, so the registry goes first, while the peer and the
    // signing folder still exist.
    test::SigningKit kit;
    test::SmtpPeer peer;
    ScreenRegistry registry;
};

TEST_F(MainRoadTest, TheDaysNotesReachTheClientsSignedAndLogged) {
    FrmCuContractNoteHtml notes(session, &registry);
    EXPECT_TRUE(notes.Command3->isEnabled()) << "MAIL is there once the mail screen is";
    notes.DTPDate->setDate(kDay);
    notes.DTPto->setDate(kDay);
    notes.Text4->setText(out.filePath(QStringLiteral("notes")));
    // The notes have to be on disk before MAIL is pressed, since the mail screen collects them
    // from this folder.
    notes.Command1_Click();
    ASSERT_EQ(dialogs.last().text, QStringLiteral("Contract Note Generated."));
    const QString day = out.filePath(QStringLiteral("notes/10032014"));

    // Filled inside the callback and checked after it, because the screen is closed by then and
    // its grid can no longer be asked.
    int rows = 0;
    QString firstName;
    {
        // Only the setup happens here. The body runs once the mail screen appears, during the
        // click on Command3 further down.
        auto mailScreen = test::onModal<mail::frmsendmail>([&](mail::frmsendmail& screen) {
            EXPECT_EQ(screen.Combo3->currentText(), QStringLiteral("CONTRACT_NOTE"));
            EXPECT_EQ(screen.Combo4->currentText(), QStringLiteral("NSE"));
            // The day's folder typed into "Data Path" is the one the tree shows.
            screen.Text1->clear();
            // Real key strokes ending in Return are sent, since setting the text alone would not
            // show that typing a path moves the tree.
            QTest::keyClicks(screen.Text1, day);
            QTest::keyClick(screen.Text1, Qt::Key_Return);
            EXPECT_EQ(screen.Text1->text(), QDir::toNativeSeparators(day));
            EXPECT_EQ(screen.Dir1->currentIndex().data(QFileSystemModel::FilePathRole).toString(), day);
            screen.Text3->setText(QStringLiteral("10-03-2014"));
            screen.Command3_Click();
            rows = screen.Grid1->rows();
            // Row 0 is the heading. The code is compared in its stored mixed case, "Ab02", so a
            // note listed under "AB02" would leave the name empty.
            for (int r = 1; r < screen.Grid1->rows(); ++r)
                if (screen.Grid1->text(r, 1) == QLatin1String("Ab02"))
                    firstName = screen.Grid1->text(r, 2);
            screen.Option5->setChecked(true);
            // Sending happens while the screen is still open. Closing it afterwards is what lets
            // the click on MAIL return.
            screen.Command1_Click();
            screen.close();
        });
        notes.Command3->click();
    }
    EXPECT_EQ(rows, 7) << "five notes, the heading and the empty row: " << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(firstName, QString::fromUtf8("R\u0101ma Exports")) << "the note is named by the code as stored";
    EXPECT_TRUE(
        QFile::exists(out.filePath(QStringLiteral("upload/CONTRACT_NOTE/10032014/CUCN_AB01_10032014_NSE.html"))));
    // All five notes are recorded as uploaded, including those that never leave for want of an
    // address or because the server refuses.
    EXPECT_EQ(count(tables::DIGITAL_UPLOAD), 5);

    const QStringList sent = log();
    ASSERT_EQ(sent.size(), 5) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(sent[0], QStringLiteral("AB01|ab01@client.test|SEND"));
    EXPECT_EQ(sent[1], QStringLiteral("AB01_X|ab01x@client.test|SEND"));
    EXPECT_EQ(sent[2], QStringLiteral("Ab02|~|EMAIL ADD. NOT DEFINED"));
    EXPECT_EQ(sent[3], QStringLiteral("CD03|~|EMAIL ADD. NOT DEFINED"));
    // The server's own reply is kept in the status, so the log shows why the mail failed.
    EXPECT_EQ(sent[4], QStringLiteral("EF04|refused@client.test|REFUSED: 550 No such user here"));
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("No. Of Rejected Files: 0\nNo Of Accepted Files: 5")))
        << dialogs.texts().join('|').toStdString();
    // Other messages appear before the closing one, so it is found by its title and not by its
    // position.
    const auto closing = std::find_if(dialogs.messages.begin(), dialogs.messages.end(),
                                      [](const ui::Message& m) { return m.title == QLatin1String("Send Mail"); });
    ASSERT_NE(closing, dialogs.messages.end());
    // The figures add up to the five notes: AB01 and AB01_X sent, Ab02 and CD03 rejected without
    // an address, and EF04 not sent, with its reason following.
    EXPECT_TRUE(closing->text.startsWith(
        QStringLiteral("No Of Files Send: 2\nNo. Of Files Rejected: 2\nNo. Of Files Not Sent: 1\nEF04: ")));

    // Each client gets his own note and no other's.
    auto inbox = peer.received();
    ASSERT_EQ(inbox.size(), 2u);
    const auto to = [](const QJsonObject& mail) { return mail[QStringLiteral("rcpt_tos")].toArray().at(0).toString(); };
    // Files are grouped by recipient. "CUCN_AB01_" also begins the name of AB01_X's note, so a
    // match on the beginning alone would give AB01 another client's contract.
    std::map<QString, QStringList> attached;
    for (const auto& mail : inbox)
        for (const auto& a : mail[QStringLiteral("attachments")].toArray())
            attached[to(mail)] << a[QStringLiteral("name")].toString();
    EXPECT_EQ(attached[QStringLiteral("ab01@client.test")],
              (QStringList{QStringLiteral("CUCN_AB01_10032014_NSE.html"),
                           QStringLiteral("CUCN_AB01_10032014_NSE_SIGN.p7s")}));
    EXPECT_EQ(attached[QStringLiteral("ab01x@client.test")],
              (QStringList{QStringLiteral("CUCN_AB01_X_10032014_NSE.html"),
                           QStringLiteral("CUCN_AB01_X_10032014_NSE_SIGN.p7s")}));
    // Mail may arrive in any order, so the list is cut down to AB01's before its first entry is
    // examined.
    std::erase_if(inbox, [&](const QJsonObject& mail) { return to(mail) != QLatin1String("ab01@client.test"); });
    EXPECT_EQ(inbox[0][QStringLiteral("subject")].toString(),
              QStringLiteral("CONTRACT_NOTE (Currency) FOR 10-03-2014-AB01"));
    EXPECT_EQ(inbox[0][QStringLiteral("body")].toString().trimmed(), QStringLiteral("You A/C Statement"));
    const QJsonArray attachments = inbox[0][QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 2);
    const QString received = out.filePath(QStringLiteral("received"));
    QDir().mkpath(received);
    // The attachments are decoded from base64 and saved under the names they arrived with. The
    // signature is thus checked on the bytes that went through the mail, not on the files in the
    // upload folder.
    for (const auto& a : attachments) {
        QFile f(received + QLatin1Char('/') + a[QStringLiteral("name")].toString());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromBase64(a[QStringLiteral("bytes")].toString().toLatin1()));
    }
    EXPECT_TRUE(kit.verifies(received + QStringLiteral("/CUCN_AB01_10032014_NSE_SIGN.p7s"),
                             received + QStringLiteral("/CUCN_AB01_10032014_NSE.html")));

    // "Log Report" lists what was sent, as sent.
    const report::ReportData listed =
        digitalLogData(session, {kDay, kDay, QStringLiteral("CONTRACT_NOTE"), QStringLiteral("NSE"), QString()});
    ASSERT_EQ(listed.rows.size(), 5u);
    QStringList statuses;
    for (const QVariantList& row : listed.rows)
        statuses << row.at(13).toString();
    // Sorting puts "EMAIL ADD. NOT DEFINED" ahead of the statuses beginning with R or S. A row
    // logged as "SEND" is worded "Send Successfully" in the report.
    statuses.sort();
    EXPECT_EQ(statuses.first(), QStringLiteral("EMAIL ADD. NOT DEFINED"));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Send Successfully")));
}

}  // namespace
}  // namespace velto::contracts
