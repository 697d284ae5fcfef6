/*
 * Drives the bounce log window over a seeded database, calling its handlers as the form would. One
 * test follows a report for one client from the entry fields through the viewer to a print command
 * and reads what came out; the other enters a client code that is refused.
 */
#include "Modal.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "mail/screens/FrmBounceLog.h"
#include "platform/reports/ReportSite.h"

#include <QLabel>
#include <QLineEdit>

namespace velto::mail {
namespace {

class BounceLogWindowTest : public test::DatabaseTest {
protected:
    BounceLogWindowTest() { seed(test::DataCase(QStringLiteral("mail/RptBounceLog/all-clients"))); }
    // The report site is shared by the whole process, so it is cleared before the temporary folder
    // behind it goes.
    ~BounceLogWindowTest() override { report::setSite({}); }
    QTemporaryDir site;
};

TEST_F(BounceLogWindowTest, PrintShowsTheViewerFirstThenHandsReportTxtToThePrintCommand) {
    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    FrmBounceLog window(session);
    window.Text1->setText(QStringLiteral("05-03-2024"));
    window.Text2->setText(QStringLiteral("31-03-2024"));
    window.Text3->setText(QStringLiteral("A001"));
    // setText moves no focus, so the handler that looks up the client's name is called directly.
    window.Text3_LostFocus();
    EXPECT_EQ(window.Label3->text(), QStringLiteral("Asha Traders"));
    QString caption;
    {
        // The callback has to be in place before Command2_Click, which returns only after the
        // viewer has been closed.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            caption = shown.windowTitle();
            EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))))
                << "written only once the viewer is closed";
            shown.accept();
        });
        window.Command2_Click();
    }
    EXPECT_EQ(caption, QStringLiteral("Bounce Mail Log Report"));
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString text = print.printed();
    EXPECT_TRUE(text.contains(QStringLiteral("From : 05-03-2024 To :31-03-2024"))) << text.toStdString();
    // Only the rows of A001 may be printed, so the other client's name must be missing though the
    // seed holds all clients.
    EXPECT_EQ(text.count(QStringLiteral("Hard Bounce")), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("Bala")));
}

TEST_F(BounceLogWindowTest, AnUnknownClientCodeIsRefusedAndEmptied) {
    FrmBounceLog window(session);
    window.Text3->setText(QStringLiteral("C003"));
    window.Text3_LostFocus();
    EXPECT_EQ(window.Text3->text(), QString());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code"));
}

}  // namespace
}  // namespace velto::mail
