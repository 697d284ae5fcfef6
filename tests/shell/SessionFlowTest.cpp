/*
 * Runs the program's course from the choice of a company through the log-in to a working session
 * and back out by the toolbar. Activating the main window opens the selection and the log-in as
 * modal windows, which block the caller, so a test first sets up watches that act inside those
 * windows when they appear. Afterwards it checks the main window and, through the fixture's own
 * connection, the rows that logging in and out leave behind.
 */
#include "ShellSession.h"
#include "shell/DbList.h"
#include "shell/Main.h"
#include "shell/PictureForm.h"
#include "shell/frmAbout.h"
#include "shell/login.h"
#include "shell/menu/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velto;
using namespace velto::shell;

namespace {

// Unlike ShellSession, this fixture runs no start-up of its own. It provides what the program
// reads from its folder: a list with one company, and the credentials for it.
class SessionFlowTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        test::settleEventLoop();
        QFile list(appFolder.filePath(QStringLiteral("dblist.dbl")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(QStringLiteral("Test company|%1|veltotest\n").arg(database.dataSourceText()).toUtf8());
        // Closing flushes the line to disk, so the selection finds a complete list.
        list.close();
        test::useCredentialsOf(database, appFolder.path());
    }
    // Runs even when an ASSERT ends a test early, so the variable never points into a folder that
    // is already gone.
    void TearDown() override { qunsetenv("VELTO_CREDENTIALS"); }

    // Picks the listed company once the selection shows.
    [[nodiscard]] static test::ModalWatch chooseTheCompany() {
        return test::onModal<DbList>([](DbList& selection) {
            // Column 1 has to be current, as a click with another column current may do nothing.
            selection.Grid1->setCurrentCell(0, 1);
            selection.Grid1_Click();
        });
    }

    QTemporaryDir appFolder;
};

TEST_F(SessionFlowTest, FromTheDatabaseChoiceToTheMenuAndBack) {
    Main main(appFolder.path());
    auto selection = chooseTheCompany();
    // One Enter after the password logs in; a window still open after it
    // is left, and the session with it.
    auto logIn = test::onModal<login>([](login& window) {
        window.machine = {QStringLiteral("10.0.0.5"), QStringLiteral("pc5")};
        // Typed in lower case on purpose: the panel, the log row and the USERFILE row are all
        // expected under ADMIN.
        window.Text1->setText(QStringLiteral("admin"));
        window.Text2->setText(QStringLiteral("secret1"));
        QTest::keyClick(window.Text2, Qt::Key_Return);
        if (window.isVisible())
            window.reject();
    });
    // Returns once both modal windows are closed, so the checks below see the finished start.
    main.MDIForm_Activate();

    ASSERT_TRUE(main.session().connected()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // These are ASSERTs because about() is dereferenced just below, and null would crash the test.
    ASSERT_TRUE(main.about());
    ASSERT_TRUE(main.picture());
    EXPECT_EQ(main.about()->Label7->text(), QStringLiteral("TEST CURRENCY BROKING LTD"));
    EXPECT_EQ(main.panels[0]->text(), QStringLiteral("User ID : ADMIN"));
    EXPECT_EQ(main.panels[1]->text(), QStringLiteral("F Year : 01-04-2024 To 31-03-2025"));
    EXPECT_EQ(main.panels[2]->text(), QStringLiteral("DB Name : ") + database.dataSourceText());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("CurrencY VeltO Compile Ver (" VELTO_VERSION_TEXT ")- S/W Ver (80)"));
    EXPECT_EQ(main.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(main.Combo1->count(), 4);
    EXPECT_TRUE(main.TradeTimer->isActive());
    EXPECT_TRUE(main.menu().item(QStringLiteral("menu_masters"))->isEnabled());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ACTION = 'LOGIN' AND USERID = 'ADMIN'")
                        .arg(table("SESSION_INFO")))
                  .toInt(),
              1);
    EXPECT_EQ(
        value(QStringLiteral("SELECT MACHINEIP FROM %1 WHERE USERID = 'ADMIN'").arg(table("USERFILE"))).toString(),
        QStringLiteral("pc5(10.0.0.5)"));

    {
        auto shownAgain = test::onModal<DbList>([](DbList& again) {
            // Accepted without choosing a row, so no new connection is made and the session can be
            // checked as the log-out left it.
            again.done(QDialog::Accepted);  // as a new choice would; the program goes on
        });
        main.menu().Toolbar1_ButtonClick(8);  // "LOG OUT"
    }
    EXPECT_FALSE(main.session().connected());
    EXPECT_FALSE(main.TradeTimer->isActive());
    for (QLabel* panel : main.panels)
        EXPECT_EQ(panel->text(), QString()) << "nothing of the ended session stays on show";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ACTION = 'LOGOUT' AND USERID = 'ADMIN'")
                        .arg(table("SESSION_INFO")))
                  .toInt(),
              1);
    // The log-in wrote the machine into this column; NULL shows that the log-out took the mark
    // back.
    EXPECT_TRUE(
        value(QStringLiteral("SELECT MACHINEIP FROM %1 WHERE USERID = 'ADMIN'").arg(table("USERFILE"))).isNull());
}

TEST_F(SessionFlowTest, ClosingTheStartWindowsLeavesTheTimersHarmless) {
    Main main(appFolder.path());
    {
        // The block ends both watches after the start, so the later selection is handled by its
        // own watch alone.
        auto selection = chooseTheCompany();
        auto logIn = test::onModal<login>([](login& window) {
            window.Text1->setText(QStringLiteral("admin"));
            window.Text2->setText(QStringLiteral("secret1"));
            window.Command2_Click();
        });
        main.MDIForm_Activate();
    }
    ASSERT_TRUE(main.session().connected()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(main.about() && main.picture());
    // The parent is closed because that is the window around the form. The pointers are checked
    // after the event loop has run, to give a deferred deletion time to happen.
    main.about()->parentWidget()->close();
    main.picture()->parentWidget()->close();
    test::settleEventLoop();
    EXPECT_EQ(main.about(), nullptr);
    EXPECT_EQ(main.picture(), nullptr);

    // A round of the status line and of the batch clock writes into neither.
    for (int tick = 0; tick < 25; ++tick)
        main.TradeTimer_Timer();
    // The time is passed in, so the result does not depend on the hour at which the test runs.
    main.batchClockTick(QTime(10, 0, 0));
    auto shownAgain = test::onModal<DbList>([](DbList& again) { again.done(QDialog::Accepted); });
    main.menu().Toolbar1_ButtonClick(8);  // "LOG OUT"
    EXPECT_FALSE(main.session().connected());
}

TEST_F(SessionFlowTest, LeavingAtTheLogInEndsTheProgram) {
    Main main(appFolder.path());
    // The company is chosen and connected before the log-in shows. Leaving there must therefore
    // drop an open connection, without announcing a session or writing a log row.
    auto selection = chooseTheCompany();
    auto leave = test::onModal<login>([](login& window) { window.Command1_Click(); });
    bool started = false;
    QObject::connect(&main, &Main::sessionStarted, [&] { started = true; });
    main.MDIForm_Activate();
    EXPECT_FALSE(started);
    EXPECT_FALSE(main.session().connected());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("SESSION_INFO"))).toInt(), 0);
    // Run while the main window still exists, so events still queued for it are not left to the
    // next test.
    test::settleEventLoop();
}

}  // namespace
