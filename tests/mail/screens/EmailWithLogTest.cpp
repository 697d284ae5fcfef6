/*
 * Asks for a daily margin statement to be mailed and checks the state in which the real mail
 * screen is left. The fixture prepares the seeded margins, a signing folder named in velto.ini and
 * a registry with the mail screens attached. The request then makes the files, and the registry
 * gives access to the window that shows them.
 */
#include "SigningKit.h"
#include "TestDatabase.h"
#include "common/screens/ScreenRegistry.h"
#include "mail/screens/AttachScreens.h"
#include "mail/screens/frmsendmail.h"
#include "margin/screens/MarginStatementActions.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace velto::mail {
namespace {

// "Email With Log" of the margin statements drives the real mail screen.
class EmailWithLogTest : public test::DatabaseTest {
protected:
    EmailWithLogTest() {
        seed(test::DataCase(QStringLiteral("margin/statements/securities-daily-margin")));
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        session.applicationFolder = app.path();
        QFile ini(app.filePath(QStringLiteral("velto.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Signing]\nFolder=" + kit.folder().toUtf8() + "\n");
        // QFile buffers its writes, so the file is closed here for later readers to find the whole
        // text on disk.
        ini.close();
        report::setSite({site.path(), site.path(), QString()});
        registry.bind(session, nullptr, nullptr);
        attachScreens(registry);
    }
    ~EmailWithLogTest() override {
        // The test leaves the window open, so it is closed while the session and registry it was
        // opened with still exist.
        if (QWidget* open = registry.openWindow(QStringLiteral("frmsendmail")))
            open->close();
        report::setSite({});
    }

    test::SigningKit kit;
    QTemporaryDir app, exports, site;
    ScreenRegistry registry;
};

TEST_F(EmailWithLogTest, TheMailScreenIsLeftShownOnTheMarginFilesWithTheGridFilled) {
    margin::MarginStatementRequest request;
    request.marginDate = QDate(2024, 1, 5);
    request.exchange = QStringLiteral("NSE");
    request.asOnDate = request.marginDate;
    request.kind = margin::StatementKind::DailyMargin;
    margin::StatementFolders folders;
    folders.exportFolder = exports.path();
    // The call returns with the window still open, so the screen is fetched from the registry
    // afterwards and not caught in a modal callback.
    EXPECT_TRUE(margin::mailMarginStatement(session, registry, request, folders, nullptr));
    auto* screen = qobject_cast<frmsendmail*>(registry.openWindow(QStringLiteral("frmsendmail")));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->isModal());
    EXPECT_EQ(screen->Combo3->currentText(), QStringLiteral("MARGIN_FILE"));
    // Three files, the heading and the empty last row make five.
    ASSERT_EQ(screen->Grid1->rows(), 5) << dialogs.texts().join('|').toStdString();
    // The row number doubles as the client's number: row 2 must end in MGN_C2_05012024_NSE.Pdf,
    // below a folder named after the margin date.
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(screen->Grid1->text(row, 5).endsWith(
            QStringLiteral("MARGIN_FILE/05012024/MGN_C%1_05012024_NSE.Pdf").arg(row)))
            << screen->Grid1->text(row, 5).toStdString();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No. Of Rejected Files: 0\nNo Of Accepted Files: 3"));
    EXPECT_EQ(count(tables::DIGITAL_UPLOAD), 3);
}

}  // namespace
}  // namespace velto::mail
