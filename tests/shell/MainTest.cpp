/*
 * Checks the main window's captions before a database is chosen, and then the log-out, first
 * called directly on a prepared session and then through the Exit handler. Both log-out tests read
 * SESSION_INFO through a separate connection, because logging out disconnects the session itself.
 */
#include "Modal.h"
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "shell/DbList.h"
#include "shell/Main.h"
#include "shell/SessionLog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using namespace velto;
using namespace velto::shell;

namespace {

class MainTest : public test::DatabaseTest {
protected:
    // The row holds the machine as name(address), while the session keeps name and address apart.
    // MULTILOGIN is Y so that the log-out is tried on a user who may be logged in more than once.
    void SetUp() override {
        // A user logged in with a lower-case id whose row is stored in lower case.
        insert(tables::USERFILE, {{"USERID", "clerk"}, {"MULTILOGIN", "Y"}, {"MACHINEIP", "pc1(10.0.0.1)"}});
        session.vars.loginUserId = QStringLiteral("clerk");
        session.vars.machineIp = QStringLiteral("10.0.0.1");
        session.vars.machineName = QStringLiteral("pc1");
    }
};

// A plain TEST without the fixture, as nothing here needs a database.
TEST(MainWindow, CaptionAndVersionBeforeAnyDatabase) {
    QTemporaryDir appFolder;
    Main main(appFolder.path());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("CurrencY VeltO Ver " VELTO_VERSION_TEXT));
    EXPECT_EQ(main.session().vars.appVersion, QStringLiteral(VELTO_VERSION_TEXT));
    EXPECT_TRUE(main.Label1->text().endsWith(QString(80, QLatin1Char(' '))));
    EXPECT_FALSE(main.session().log1);
}

TEST_F(MainTest, LogOutWritesTheRowClearsTheMarkAndCloses) {
    auto check = database.connect();
    logOut(session);
    EXPECT_FALSE(session.connected());
    auto row =
        check->queryRow(QStringLiteral("SELECT USERID, ACTION, SOFTWARE, MACHINEIP, MACHINENAME, ACTION_TIME FROM %1")
                            .arg(table("SESSION_INFO")));
    ASSERT_TRUE(row);
    // The log row has the id in upper case although the USERFILE row is "clerk", so the log-out
    // must still find that row to clear its MACHINEIP.
    EXPECT_EQ(row->text(0), QStringLiteral("CLERK"));
    EXPECT_EQ(row->text(1), QStringLiteral("LOGOUT"));
    EXPECT_EQ(row->text(2), QStringLiteral("VELTOSX"));
    EXPECT_EQ(row->text(3), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(row->text(4), QStringLiteral("pc1"));
    EXPECT_TRUE(test::isNearNow(row->dateTime(5)));
    EXPECT_TRUE(check->scalar(QStringLiteral("SELECT MACHINEIP FROM %1 WHERE USERID = 'clerk'").arg(table("USERFILE")))
                    .isNull())
        << "cleared for a multi-log-in user as well";
}

TEST_F(MainTest, ExitLogsOutAndShowsTheSelectionAgain) {
    QTemporaryDir appFolder;
    Main main(appFolder.path());
    // The connection is moved, not copied: from here on it belongs to the window's session, and
    // the fixture's session can't be used for the checks below.
    main.session().con3 = std::move(session.con3);
    main.session().user = owner();
    main.session().vars = session.vars;
    {
        // The watch has to be in place before exit_Click, which shows the selection as a modal
        // window and does not return until that is closed.
        auto selection = test::onModal<DbList>([](DbList& shown) { shown.reject(); });
        main.exit_Click();
    }
    EXPECT_FALSE(main.session().connected());
    auto check = database.connect();
    EXPECT_EQ(
        check->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ACTION = 'LOGOUT'").arg(table("SESSION_INFO")))
            .toInt(),
        1);
}

}  // namespace
