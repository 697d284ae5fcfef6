#include "DataCase.h"
#include "Modal.h"
#include "OtherWorkstation.h"
#include "PositionFixture.h"
#include "PrintPipe.h"
#include "SmtpPeer.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/Portfolio.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/frmportfolio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::frmportfolio;

class PortfolioTest : public PositionFixture {
protected:
    PortfolioTest() {
        add({"C1", kFut, 2000, 83.0, 0, kBefore});
        add({"C1", kFut, -1000, 83.2});
        add({"C1", kCall83, 1000, 0.40});
        add({"C1", kCall84, -1000, 0.10});
        add({"C2", kYen, 100000, 55.0});
        add({"C2", kEuro, 1000, 89.0});
        add({"C2", kEuro, -1000, 89.5});  // closed: not listed
        add({"C3", kGoldFF, 10, 5990});
        add({"CM1", kFut, 1000, 83.0});
        // The trade book carries units beside the quantity.
        db().execute(QStringLiteral("UPDATE %1 SET UNIT = TRN_QTY / 1000").arg(table(tables::CUTRNMAST)));
    }
    static PortfolioRequest request() {
        PortfolioRequest r;
        r.exchange = QStringLiteral("NSE");
        r.onDate = r.closingDate = kDay;
        return r;
    }
    std::vector<std::string> listed(const PortfolioRequest& r) {
        std::vector<std::string> out;
        portfolioRows(session, r).open([&](const QVariantList& row) {
            QStringList cells{row[0].toString(), row[1].toString(),
                              QLatin1Char('"') + row[2].toString() + QLatin1Char('"')};
            for (int i = 5; i < 9; ++i)
                cells << (row[i].isNull() ? QStringLiteral("-") : QString::number(row[i].toDouble(), 'f', 2));
            out.push_back(cells.join(QLatin1Char(' ')).toStdString());
        });
        return out;
    }
};

// CODE NAME "SYMBOL" QTY QTY1 CLOSE_RATE EXPO
TEST_F(PortfolioTest, OpenPositionsWithTheirExposure) {
    const std::vector<std::string> nse{"C1 Name C1 \"USDINR (CE-83)\" 1.00 1000.00 0.45 83450.00",
                                       "C1 Name C1 \"USDINR (CE-84)\" -1.00 -1000.00 0.12 -84120.00",
                                       "C1 Name C1 \"USDINR \" 1.00 1000.00 83.50 83500.00",
                                       "C2 Name C2 \"JPYINR \" 100.00 100000.00 55.70 55700.00",
                                       "C3 Name C3 \"XAUINR \" 0.00 10.00 6000.00 60000.00"};
    struct Case {
        const char* name;
        std::function<void(PortfolioRequest&)> choose;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"the exchange without its own account", [](PortfolioRequest&) {}, nse},
        {"with it",
         [](PortfolioRequest& r) { r.showExchange = true; },
         {nse[0], nse[1], nse[2], nse[3], nse[4], "CM1 Name CM1 \"USDINR \" 1.00 1000.00 83.50 83500.00"}},
        {"a client", [](PortfolioRequest& r) { r.clientFrom = r.clientTo = QStringLiteral("C2"); }, {nse[3]}},
        {"an open upper end lists nothing", [](PortfolioRequest& r) { r.clientFrom = QStringLiteral("C2"); }, {}},
        // Without a price the rate reads 0 and the exposure stays empty.
        {"no prices that day",
         [](PortfolioRequest& r) { r.closingDate = kBefore; },
         {"C1 Name C1 \"USDINR (CE-83)\" 1.00 1000.00 0.00 -", "C1 Name C1 \"USDINR (CE-84)\" -1.00 -1000.00 0.00 -",
          "C1 Name C1 \"USDINR \" 1.00 1000.00 0.00 -", "C2 Name C2 \"JPYINR \" 100.00 100000.00 0.00 -",
          "C3 Name C3 \"XAUINR \" 0.00 10.00 0.00 -"}},
        {"contracts expired by the price day", [](PortfolioRequest& r) { r.closingDate = kExpiry.addDays(1); }, {}},
    };
    for (const Case& c : cases) {
        PortfolioRequest r = request();
        c.choose(r);
        EXPECT_EQ(listed(r), c.rows) << c.name;
    }
}

// Dos Print, Export and Email refuse doubled prices as View does.
TEST_F(PortfolioTest, EveryActionRefusesDoubledPricesAndWritesNothing) {
    frmportfolio w(session);
    w.Text1->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text3->setText(QString());
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, "Closing Rate Date is Missing!");
    w.Text3->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    insert(tables::CUDAILYPRICE, {{"WDATE", kDay}, {"CONTNAME", kFut.name}, {"CLOSPRICE", 83.6}, {"EXCHANGE", "NSE"}});
    for (QPushButton* action : {w.Command1, w.Command2, w.Command3, w.Command6}) {
        const size_t before = dialogs.messages.size();
        action->click();
        ASSERT_EQ(dialogs.messages.size(), before + 1);
        EXPECT_EQ(dialogs.last().title, "Validate");
        EXPECT_EQ(dialogs.last().text, "Double Closing Rates Exist for This Date!");
    }
    EXPECT_FALSE(w.report());
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
    w.Option2->setChecked(true);
    w.Command6->click();
    EXPECT_EQ(dialogs.last().text, "Report can be email only on Clientcode basis");
}

TEST_F(PortfolioTest, ViewPrintAndExportGiveOneList) {
    frmportfolio w(session);
    w.Text1->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text3->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    expectOneReport(
        [&] { return w.report(); }, w.Command1, w.Command3, w.Command2, QStringLiteral("Exposure & Portfolio Report"),
        {ui::applicationTitle(), QStringLiteral("File Exported")}, kPortfolioText, QStringLiteral("portfolio"));

    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("frmportfolio"));
}

class PortfolioMailTest : public PortfolioTest {
protected:
    PortfolioMailTest() : peer(SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")) {
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        db().execute(
            QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?").arg(table(tables::CUPARA)),
            {QStringLiteral("smtp://%1:%2").arg(a.host).arg(a.port), a.user, a.password});
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
        for (const auto& [code, address] : {std::pair{"C1", "c1@client.test"}, std::pair{"C2", "refused@client.test"}})
            db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                         {QString::fromLatin1(address), QString::fromLatin1(code)});
    }
    ~PortfolioMailTest() override { qunsetenv("VELTO_SMTP_CA_FILE"); }

    SmtpPeer peer;
};

// Each client his own list; the refused one is named and no file is left.
TEST_F(PortfolioMailTest, EachClientGetsHisListAndTheRefusedOneIsNamed) {
    frmportfolio w(session);
    w.Text1->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text3->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Command6->click();
    EXPECT_TRUE(dialogs.last().text.startsWith("Portfolio Report sent to 1 of 2 clients. Not sent:\nC2: "))
        << dialogs.last().text.toStdString();
    const auto mails = peer.received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].value("subject").toString(), "Portfolio Report");
    EXPECT_EQ(mails[0].value("rcpt_tos").toArray().at(0).toString(), "c1@client.test");
    const QJsonObject attachment = mails[0].value("attachments").toArray().at(0).toObject();
    EXPECT_EQ(attachment.value("name").toString(), "Portfolio_C1.txt");
    const QString sentText = QString::fromUtf8(QByteArray::fromBase64(attachment.value("bytes").toString().toLatin1()));
    EXPECT_TRUE(sentText.contains("USDINR (CE-84)"));
    EXPECT_FALSE(sentText.contains("JPYINR"));
    EXPECT_TRUE(w.Text6->text().isEmpty());
    EXPECT_TRUE(QDir(site.path()).entryList({"Portfolio_*"}, QDir::Files).isEmpty());
}

// A run that reaches nobody says so, never that the lists were emailed.
TEST_F(PortfolioMailTest, ARunThatMailsNobodySaysSo) {
    db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                 {QStringLiteral("refused@client.test"), QStringLiteral("C1")});
    const ClientMailResult result = mailPortfolios(session, request());
    EXPECT_TRUE(result.text.startsWith("Portfolio Report sent to 0 of 2 clients. Not sent:\nC1: "))
        << result.text.toStdString();
    EXPECT_FALSE(result.text.contains("Successfully"));
    EXPECT_TRUE(peer.received().empty());
}

// Two workstations that mail the day's lists together mail each client
// once; a later run mails none of them again, unasked, while the refused one
// is tried again. The window says so.
TEST_F(PortfolioMailTest, ALaterRunNeverMailsAListAgain) {
    const BatchRunTwice runs = runBatchTwice(
        database, session, peer, [&](Session& s, const MailAgain& again) { mailPortfolios(s, request(), again); });
    const QString day = kDay.toString(QStringLiteral("dd-MM-yyyy"));
    expectMailedOnceAndNeverAgain(
        runs, {{"c1@client.test", 1}},
        "Mail of Portfolio Report of NSE for " + day + " is in progress on another workstation!");

    frmportfolio w(session);
    w.Text1->setText(day);
    w.Text3->setText(day);
    dialogs.answers.push_back(ui::Answer::Yes);  // the one the server refused for good, tried again
    w.Command6->click();
    ASSERT_EQ(dialogs.messages.size(), 2u) << "nothing asked but of the one refused for good";
    EXPECT_TRUE(askedOnlyOfRefusedForGood({dialogs.messages.front()})) << dialogs.messages.front().text.toStdString();
    EXPECT_TRUE(dialogs.last().text.startsWith("Portfolio Report sent to 0 of 1 clients. Not sent:\nC2: "))
        << dialogs.last().text.toStdString();
    EXPECT_TRUE(dialogs.last().text.endsWith("\nNo. Of Files Sent Before: 1")) << dialogs.last().text.toStdString();
    EXPECT_EQ(mailsPerAddress(peer), runs.afterYes);
}

TEST_F(PortfolioTest, NoMailAccountNoClientSaySo) {
    PortfolioRequest r = request();
    r.clientFrom = r.clientTo = QStringLiteral("C3");
    EXPECT_EQ(mailPortfolios(session, r).text, "No Client Found!");
    db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'c1@client.test'").arg(table(tables::CUPARTYMST)));
    db().execute(QStringLiteral("UPDATE %1 SET SMTPSERVER = NULL").arg(table(tables::CUPARA)));
    EXPECT_EQ(mailPortfolios(session, request()).text, "SMTP Details are Imcomplete!");
}

}  // namespace
}  // namespace velto::test
