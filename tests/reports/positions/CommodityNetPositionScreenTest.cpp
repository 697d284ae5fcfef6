/*
 * Drives the commodity net position window and its report from options to paper, file and mail.
 * One fixture books trades for three clients and is used for the window's options, its layouts,
 * the choice of printer and the refusal of "All". A second fixture adds an SMTP server and mail
 * addresses, and runs the mailing through the window's button and by direct calls. Dialogs are
 * scripted: file names and answers are queued before the click that needs them, and messages are
 * read back afterwards.
 */
#include "CommodityPositionFixture.h"
#include "DataCase.h"
#include "Modal.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "reports/positions/CommodityNetPositionReport.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/conetpos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::conetpos;

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

class CommodityNetPositionScreen : public CommodityPositionFixture {
protected:
    // C1 is left with a gold balance of 2 - 1 = 1 and a call, C2 is short 1, and C4's silver
    // squares to nothing. SILVER is traded by C4 alone, which lets the mail test use the word to
    // detect another client's rows.
    CommodityNetPositionScreen() {
        trade({"C1", kGoldFut, 2, 60000, 10.0, kBefore});
        trade({"C1", kGoldFut, -1, 60200, QVariant()});
        trade({"C1", kGoldCe60, 1, 700, 5.0});
        trade({"C2", kGoldFut, -1, 60000, 6.0});
        trade({"C4", kSilver, 1, 71500, 4.0});
        trade({"C4", kSilver, -1, 71800, 4.0});
    }
    // The window opens on today's date, on which the fixture has no trades, so each test that
    // needs figures moves both the position date and the closing date to kDay.
    static void onTheDay(conetpos& w) {
        w.Text1->setText(dayText(kDay));
        w.Text3->setText(dayText(kDay));
    }
    // Gives an empty text when the file cannot be opened too, so an empty result stands for
    // "nothing was written".
    QString printFile() const {
        QFile file(site.filePath(QStringLiteral("clerk/report.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(CommodityNetPositionScreen, OpensByNameAsOnTodayWithItsOptionsInStep) {
    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("conetpos"));

    conetpos w(session);
    const QString today = dayText(QDate::currentDate());
    EXPECT_EQ(w.windowTitle(), "Net Position");
    EXPECT_EQ(w.Text1->text(), today);
    EXPECT_EQ(w.Text3->text(), today);
    EXPECT_EQ(w.Combo1->currentText(), "MCX");
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), "All");
    EXPECT_TRUE(w.Option6->isChecked());
    EXPECT_TRUE(w.Check9->isChecked());
    // A single "as on" date needs no end date, so the second date and the two boxes beside it stay
    // closed until Option7 chooses a range.
    for (QWidget* closed : std::initializer_list<QWidget*>{w.Text2, w.Check5, w.Check6})
        EXPECT_FALSE(closed->isEnabled());
    w.Option7->setChecked(true);
    for (QWidget* open : std::initializer_list<QWidget*>{w.Text2, w.Check5, w.Check6})
        EXPECT_TRUE(open->isEnabled());
    w.Check1->click();
    w.Check6->click();  // "Last CF" takes "Include BF/CF" off
    EXPECT_FALSE(w.Check1->isChecked());
    w.Check1->click();  // and it cannot come back beside it
    EXPECT_FALSE(w.Check1->isChecked());
    // These two boxes exclude each other as well: ticking the second takes the first off.
    w.Check3->click();
    w.Check4->click();
    EXPECT_FALSE(w.Check3->isChecked());
    // Going back to the single date must clear Check6 and not merely disable it, or a choice the
    // user can no longer change would stay ticked.
    w.Option6->setChecked(true);
    EXPECT_FALSE(w.Check6->isChecked());
    EXPECT_FALSE(w.Check6->isEnabled());
}

// Each date mode views its layout, exports it paginated and prints it as
// plain text through the site's print command.
TEST_F(CommodityNetPositionScreen, EachModeViewsExportsAndPrintsItsLayout) {
    // One pass per mode: file is the folder of the expected text, layout the name the report must
    // carry, and choose sets the window after onTheDay has run.
    struct Mode {
        const char* file;
        const char* layout;
        std::function<void(conetpos&)> choose;
    };
    const std::vector<Mode> modes{{"as-on", "COMNETPOS", [](conetpos&) {}},
                                  {"range-with-charges", "CoNetPosDT", [](conetpos& w) {
                                       // This overrides the first date set by onTheDay, giving a
                                       // range from kBefore to kDay, while the closing date stays
                                       // at kDay.
                                       w.Option1->setChecked(true);
                                       w.Text1->setText(dayText(kBefore));
                                       w.Text2->setText(dayText(kDay));
                                   }}};
    for (const Mode& m : modes) {
        conetpos w(session);
        onTheDay(w);
        m.choose(w);
        QString viewed;
        // The viewer is modal and the click does not return until it closes, so the callback that
        // notes its title and accepts it has to be armed beforehand.
        auto viewer = onModal<FrmMG13>([&](FrmMG13& window) {
            viewed = window.windowTitle();
            window.accept();
        });
        w.Command1->click();
        EXPECT_EQ(viewed, "ClientWise Net Position");
        ASSERT_TRUE(w.report());
        EXPECT_EQ(w.report()->name(), m.layout);
        // Taken once with the paginated options, this text is held against the stored layout and
        // then against the exported file, so both must agree to the character.
        const QString text = w.report()->text(kCommodityNetPositionText);
        DataCase(QStringLiteral("reports/positions/commodity-netposition/") + QLatin1String(m.file))
            .expectText(QStringLiteral("expected.txt"), text);
        // The export writes the file asked for; the print folder's page
        // file is the print's alone.
        const QString exported = site.filePath(QStringLiteral("net position.txt"));
        dialogs.files.push_back(exported);
        // Removes any page file an earlier step may have left, so that finding none after the
        // export shows the export did not write it.
        QFile::remove(site.filePath(QStringLiteral("clerk/report.txt")));
        w.Command3->click();
        EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
        EXPECT_EQ(dialogs.last().text, "File Exported");
        EXPECT_EQ(QString::fromUtf8(test::read(exported)), text);
        EXPECT_TRUE(printFile().isEmpty());
        w.Command2->click();
        // With linesPerPage at 0 the text has no page breaks, hence no form feed. The character
        // pitch is kept the same as in the paginated text.
        const QString plain =
            w.report()->text({.linesPerPage = 0, .charactersPerInch = kCommodityNetPositionText.charactersPerInch});
        EXPECT_EQ(print.printed(), plain);
        EXPECT_FALSE(plain.contains(QLatin1Char('\f')));
    }
}

// The last of the wide printers installed (the plotter among them) takes
// the report, on the stationery turned the other way; with none the report
// keeps its own.
TEST_F(CommodityNetPositionScreen, TheLastWidePrinterTakesTheTurnedPaper) {
    CommodityNetPositionRequest r;
    r.exchange = QStringLiteral("MCX");
    r.dateFrom = r.closingDate = kDay;
    // A laser printer is not among the wide ones, so the printer name stays empty and the paper
    // keeps its width of 450 mm.
    const auto own = commodityNetPositionReport(session, r, {{QStringLiteral("Office Laser"), QString()}});
    EXPECT_TRUE(own->printer().isEmpty());
    EXPECT_EQ(own->pageSetup().widthMm, 450);
    // Two names qualify here. The plotter wins because it comes after the Epson, and the laser
    // listed last does not displace it.
    const auto wide = commodityNetPositionReport(session, r,
                                                 {{QStringLiteral("Epson LQ-2070 ESC/P 2"), QString()},
                                                  {QStringLiteral("Hewlett-Packard HP-GL/2 Plotter"), QString()},
                                                  {QStringLiteral("Office Laser"), QString()}});
    EXPECT_EQ(wide->printer(), "Hewlett-Packard HP-GL/2 Plotter");
    EXPECT_EQ(wide->pageSetup().heightMm, 350);
    EXPECT_EQ(wide->pageSetup().widthMm, 240);
}

// "Date Range(New)" is one exchange's: every action refuses "All" and
// writes nothing.
TEST_F(CommodityNetPositionScreen, TheChargesRangeRefusesEveryExchange) {
    conetpos w(session);
    onTheDay(w);
    w.Option1->setChecked(true);
    w.Text2->setText(dayText(kDay));
    w.Combo1->setCurrentText(QStringLiteral("All"));
    // View, export, print and mail are each tried, as any of them could otherwise build the report
    // on its own path.
    for (QPushButton* action : {w.Command1, w.Command3, w.Command2, w.Command7}) {
        // Counting before each click shows that this very button raised one message; the last
        // message alone could be left from the button before.
        const auto before = dialogs.texts().size();
        action->click();
        ASSERT_EQ(dialogs.texts().size(), before + 1);
        EXPECT_EQ(dialogs.last().title, "Validate");
        EXPECT_EQ(dialogs.last().text, "Select one Exchange for Date Range(New)!");
    }
    EXPECT_FALSE(w.report());
    EXPECT_TRUE(printFile().isEmpty());
}

// Adds mail to the screen's trades: a local SMTP server that turns one address away, and the
// clients' addresses. C1 and C2 take mail, so a full run has two clients to reach.
class CommodityNetPositionMail : public CommodityNetPositionScreen {
protected:
    CommodityNetPositionMail() : peer(SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")) {
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        // Without a WHERE the account goes into every parameter row, so it is found whichever row
        // is read.
        db().execute(
            QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?").arg(table(tables::CUPARA)),
            {QStringLiteral("smtp://%1:%2").arg(a.host).arg(a.port), a.user, a.password});
        // The connection uses STARTTLS, and this variable names the authority file that belongs to
        // the test server's certificate. It must be set before the first mail is sent.
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
        // C4 has an address but takes no mail.
        for (const auto& [code, address, takes] :
             {std::tuple{"C1", "c1@client.test", "Y"}, std::tuple{"C2", "refused@client.test", "Y"},
              std::tuple{"C4", "c4@client.test", "N"}})
            db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ?, EMAILENABLED = ? WHERE PAR_CODE = ?")
                             .arg(table(tables::CUPARTYMST)),
                         {QString::fromLatin1(address), QString::fromLatin1(takes), QString::fromLatin1(code)});
    }
    // The environment outlives the fixture, so the variable is removed or later tests in the
    // process would still see it.
    ~CommodityNetPositionMail() override { qunsetenv("VELTO_SMTP_CA_FILE"); }

    SmtpPeer peer;
};

// A run that reaches nobody says so, never that the reports were emailed.
TEST_F(CommodityNetPositionMail, ARunThatMailsNobodySaysSo) {
    // C1 now shares C2's refused address, so both deliveries fail and the count is 0 of 2.
    db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                 {QStringLiteral("refused@client.test"), QStringLiteral("C1")});
    conetpos w(session);
    onTheDay(w);
    w.Command7->click();
    EXPECT_TRUE(dialogs.last().text.startsWith("Net Position Report sent to 0 of 2 clients. Not sent:\nC1: "))
        << dialogs.last().text.toStdString();
    EXPECT_FALSE(dialogs.last().text.contains("Successfully"));
    EXPECT_TRUE(peer.received().empty());
}

// Each client his own report from one read of all; the refused one is named
// and no file is left anywhere.
TEST_F(CommodityNetPositionMail, EachClientGetsHisReportAndTheRefusedOneIsNamed) {
    conetpos w(session);
    onTheDay(w);
    w.Command7->click();
    EXPECT_EQ(dialogs.last().title, "Message");
    EXPECT_TRUE(dialogs.last().text.startsWith("Net Position Report sent to 1 of 2 clients. Not sent:\nC2: "))
        << dialogs.last().text.toStdString();
    const auto mails = peer.received();
    // An assertion that stops the test, because the lines below index the first mail.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].value("subject").toString(), "Net Position Report - C1");
    EXPECT_EQ(mails[0].value("rcpt_tos").toArray().at(0).toString(), "c1@client.test");
    const QJsonObject attachment = mails[0].value("attachments").toArray().at(0).toObject();
    EXPECT_EQ(attachment.value("name").toString(), "NetPos_C1.txt");
    // The server reports attachments as base64 inside JSON, so the bytes are decoded before the
    // text is searched.
    const QString sentText = QString::fromUtf8(QByteArray::fromBase64(attachment.value("bytes").toString().toLatin1()));
    EXPECT_TRUE(sentText.contains("Name C1"));
    // All clients are read together and then divided, so C4's symbol or C2's name here would mean
    // that the division had let another client's rows through.
    EXPECT_FALSE(sentText.contains("SILVER"));
    EXPECT_FALSE(sentText.contains("Name C2"));
    // The attachment's name begins with NetPos_, so both the site folder and the system's
    // temporary folder are searched for that prefix.
    EXPECT_TRUE(QDir(site.path()).entryList({"NetPos_*"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir::temp().entryList({"NetPos_*"}, QDir::Files).isEmpty());
}

// Two workstations that mail the day's reports together mail each client
// once; a later run mails none of them again, unasked, while the refused one
// is tried again. The window says so.
TEST_F(CommodityNetPositionMail, ALaterRunNeverMailsAReportAgain) {
    CommodityNetPositionRequest r;
    r.exchange = QStringLiteral("MCX");
    r.dateFrom = r.closingDate = kDay;
    // The helper runs the batch through the lambda, which passes on the session it is given and
    // the callback that decides about mailing again.
    const BatchRunTwice runs = runBatchTwice(
        database, session, peer, [&](Session& s, const MailAgain& again) { mailCommodityNetPositions(s, r, again); });
    // Title, exchange and day identify the batch. They must equal what the mailing itself records,
    // or the expected refusal text would speak of another batch.
    const MailBatch day{QStringLiteral("Net Position Report"), QStringLiteral("MCX"), kDay, {}};
    expectMailedOnceAndNeverAgain(runs, {{"c1@client.test", 1}}, mailBatchRefusal(day));

    conetpos w(session);
    onTheDay(w);
    // The answer must be queued before the click, since the question comes up while the run is
    // going on.
    dialogs.answers.push_back(ui::Answer::Yes);  // the one the server refused for good, tried again
    w.Command7->click();
    ASSERT_EQ(dialogs.messages.size(), 2u) << "nothing asked but of the one refused for good";
    EXPECT_TRUE(askedOnlyOfRefusedForGood({dialogs.messages.front()})) << dialogs.messages.front().text.toStdString();
    // C1 was reached in the earlier runs, so he is counted as sent before and gets nothing new.
    EXPECT_TRUE(dialogs.last().text.endsWith("\nNo. Of Files Sent Before: 1")) << dialogs.last().text.toStdString();
    // Saying Yes retries C2, whom the server refuses again, so the number of mails per address
    // stays where the earlier runs left it.
    EXPECT_EQ(mailsPerAddress(peer), runs.afterYes);
}

TEST_F(CommodityNetPositionMail, NoMailAccountOrNoClientSendsNothing) {
    CommodityNetPositionRequest r;
    r.exchange = QStringLiteral("MCX");
    r.dateFrom = r.closingDate = kDay;
    // C4 has trades and an address but takes no mail, so a range of just this client leaves nobody
    // to send to, although the account is complete.
    r.clientFrom = r.clientTo = QStringLiteral("C4");
    EXPECT_EQ(mailCommodityNetPositions(session, r).text, "No Client Found!");
    db().execute(QStringLiteral("UPDATE %1 SET SMTPSERVER = NULL").arg(table(tables::CUPARA)));
    // The range is opened to all clients again, so that the refusal can only come from the missing
    // server and not from an empty selection.
    r.clientFrom = r.clientTo = QString();
    const ClientMailResult refused = mailCommodityNetPositions(session, r);
    EXPECT_EQ(refused.title, "Validate");
    EXPECT_EQ(refused.text, "SMTP Details are Imcomplete!");
    EXPECT_TRUE(peer.received().empty());
}

}  // namespace
}  // namespace velto::test
