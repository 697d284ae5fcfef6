/*
 * Checks the user rights report twice over: its text for a set of data folders, and the window
 * that views, prints or exports it. A request names a user range and a menu; the report is built
 * from the seeded rows and then laid out as text or pages. Where layouts are looked up, where
 * report.txt goes and which command prints it are set for the whole process through setSite. Tests
 * that change these point them into a temporary folder, and the fixture resets them afterwards.
 */
#include "Modal.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"
#include "utilities/screens/security/UserRightsReportWindow.h"
#include "utilities/security/UserRightsReport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::utilities;

namespace {

// Each folder of tests/data/utilities/UserRights is a case: the rows to seed,
// the request and the expected text.
class UserRightsCases : public test::DatabaseTest, public ::testing::WithParamInterface<std::string> {};

// The company name is set after seeding and before the report is made, because the session holds
// it and the seeded rows are not its source here.
TEST_P(UserRightsCases, PrintAsExpected) {
    const test::DataCase c(QString::fromStdString(GetParam()));
    seed(c);
    const QJsonObject request = c.json(QStringLiteral("request.json"));
    session.vars.companyName = test::testCompany().companyName;
    const auto report = userRightsReport(session, {request.value(QLatin1String("fromUser")).toString(),
                                                   request.value(QLatin1String("toUser")).toString(),
                                                   request.value(QLatin1String("menuId")).toString()});
    c.expectText(QStringLiteral("expected.txt"), report->text(kUserRightsText));
}

// A new folder becomes a test of its own without any change to the code.
INSTANTIATE_TEST_SUITE_P(Cases, UserRightsCases,
                         ::testing::ValuesIn(test::dataCases(QStringLiteral("utilities/UserRights"))),
                         test::CaseName());

class UserRightsReportTest : public test::DatabaseTest {
protected:
    // Borrows the rows of one data case, so changing that folder also changes the user count and
    // the names expected below.
    UserRightsReportTest() {
        seed(test::DataCase(QStringLiteral("utilities/UserRights/all-users")));
        session.vars.companyName = test::testCompany().companyName;
    }
    // The site settings would otherwise outlast the test. The destructor body runs before the
    // members go, so they are reset while the temporary folder still exists.
    ~UserRightsReportTest() override { report::setSite({}); }

    QTemporaryDir site;
};

TEST_F(UserRightsReportTest, ViewShowsTheReportInTheViewer) {
    UserRightsReportWindow w(session);
    EXPECT_EQ(w.cboFromUser->count(), 3);
    // The menus start at index 1, so index 1 is the first real one.
    EXPECT_EQ(w.cboMenu->itemText(1), QStringLiteral("A-Master"));
    w.cboMenu->setCurrentIndex(1);
    int pages = 0;
    {
        // Set up before the click, since the viewer is modal. The page count is taken while the
        // viewer is open, and accept then lets the click return.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("User Rights"));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.cmdView->click();
    }
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(UserRightsReportTest, DosPrintHandsReportTxtToTheSitesPrintCommand) {
    const test::PrintPipe print(site.path());
    // The three values are the layout folder, the output folder and the print command. No layout
    // file has been written here, so the built-in one is used.
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});

    UserRightsReportWindow w(session);
    // Both ends name the same user in different letter case; the range must still find CLERK and
    // leave AUDIT out.
    w.cboFromUser->setCurrentText(QStringLiteral("clerk"));
    w.cboToUser->setCurrentText(QStringLiteral("CLERK"));
    w.cmdDosPrint->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString text = print.printed();
    EXPECT_TRUE(text.contains(QStringLiteral("User CLERK      Clerk One"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("AUDIT")));
    // What reached the print command must equal the file left in the output folder.
    EXPECT_EQ(text, QString::fromUtf8(test::read(site.filePath(QStringLiteral("clerk/report.txt")))));
}

TEST_F(UserRightsReportTest, ExportWritesTheChosenFileAndASitesLayoutTakesThePlaceOfTheBuiltIn) {
    // The name UserRights.json is what makes the report pick this layout up from the first site
    // folder.
    test::write(site.filePath(QStringLiteral("UserRights.json")),
                R"({"reportHeader": {"lines": [[{"text": "Site rights list"}, {"object": "company", "left": 40}],
                                               [{"object": "selection"}]]},
                    "detail": {"lines": [[{"field": "USERID"}, {"field": "CAPTION", "left": 30}]]}})");
    report::setSite({site.path(), site.path(), QString()});
    UserRightsReportWindow w(session);
    const QString file = site.filePath(QStringLiteral("rights.txt"));
    // Queued before the click as the answer to the file question.
    dialogs.files.push_back(file);
    w.cmdExport->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Successfully!"));
    const QString text = QString::fromUtf8(test::read(file));
    // Pins three things at once: the site's heading instead of the built-in one, the wording for
    // an unrestricted selection, and line ends of carriage return and line feed.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Site rights list   TEST CURRENCY BROKING LTD\r\nAll users\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CLERK         Master"))) << text.toStdString();
}

// No handler for the viewer is set, because the broken layout must stop the report before a viewer
// opens. The error is the single message.
TEST_F(UserRightsReportTest, AReportThatCannotBeMadeIsReportedAsCollectingData) {
    test::write(site.filePath(QStringLiteral("UserRights.json")), "{not json");
    report::setSite({site.path(), site.path(), QString()});
    UserRightsReportWindow w(session);
    w.cmdView->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Error occured while collecting data!"));
}

}  // namespace
