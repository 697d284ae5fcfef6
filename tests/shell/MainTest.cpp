#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "shell/Main.h"
#include "shell/SessionLog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

using namespace velto;
using namespace velto::shell;

namespace {

class MainTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // A user logged in with a lower-case id whose row is stored in lower case.
        db().execute(QStringLiteral("INSERT INTO %1 (USERID, MULTILOGIN, MACHINEIP) VALUES ('clerk', 'Y', 'pc1(10.0.0.1)')")
                         .arg(session.table(tables::USERFILE)));
        session.vars.loginUserId = QStringLiteral("clerk");
        session.vars.machineIp = QStringLiteral("10.0.0.1");
        session.vars.machineName = QStringLiteral("pc1");
    }
};

TEST(MainWindow, CaptionAndVersionBeforeAnyDatabase) {
    Main main(QDir::tempPath());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("CurrencY VeltO Ver 16.2.820"));
    EXPECT_EQ(main.session().vars.appVersion, QStringLiteral("16.2.820"));
    EXPECT_TRUE(main.Label1->text().endsWith(QString(80, QLatin1Char(' '))));
    EXPECT_FALSE(main.session().log1);
}

TEST_F(MainTest, LogOutWritesTheRowClearsTheMarkAndCloses) {
    auto check = database.connect();
    logOut(session);
    EXPECT_FALSE(session.connected());
    auto row = check->queryRow(QStringLiteral("SELECT USERID, ACTION, SOFTWARE, MACHINEIP, MACHINENAME, ACTION_TIME FROM %1")
                                   .arg(db::qualified(owner(), QStringLiteral("SESSION_INFO"))));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(0), QStringLiteral("CLERK"));
    EXPECT_EQ(row->text(1), QStringLiteral("LOGOUT"));
    EXPECT_EQ(row->text(2), QStringLiteral("VELTOSX"));
    EXPECT_EQ(row->text(3), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(row->text(4), QStringLiteral("pc1"));
    EXPECT_LE(std::llabs(row->dateTime(5).secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_TRUE(check->scalar(QStringLiteral("SELECT MACHINEIP FROM %1 WHERE USERID = 'clerk'")
                                  .arg(db::qualified(owner(), QStringLiteral("USERFILE"))))
                    .isNull())
        << "cleared for a multi-log-in user as well";
}

TEST_F(MainTest, ExitLogsOutAndShowsTheSelectionAgain) {
    Main main(QDir::tempPath());
    main.session().con3 = std::move(session.con3);
    main.session().user = owner();
    main.session().vars = session.vars;
    bool selectionShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* modal = QApplication::activeModalWidget()) {
            selectionShown = modal->objectName() == QLatin1String("DbList");
            static_cast<QDialog*>(modal)->reject();
        }
    });
    main.exit_Click();
    EXPECT_TRUE(selectionShown);
    EXPECT_FALSE(main.session().connected());
    auto check = database.connect();
    EXPECT_EQ(check->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ACTION = 'LOGOUT'")
                                .arg(db::qualified(owner(), QStringLiteral("SESSION_INFO"))))
                  .toInt(),
              1);
}

}  // namespace
