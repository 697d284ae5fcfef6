/*
 * Checks the work the main window does on its timers: the daily batch, the line about the latest
 * bill deletion and the scrolling ticker. The batch's due time is first tested as a plain function
 * over pairs of ticks, then through the window's armed clock. The status tests give the window the
 * fixture's connection and change the database through a second one, which lets a table vanish or
 * the connection break between two ticks. Handlers are called by hand, with the countdown or the
 * time of day set as needed.
 */
#include "ShellSession.h"
#include "platform/db/Dialect.h"
#include "shell/BatchClock.h"
#include "shell/DbList.h"
#include "shell/Main.h"
#include "shell/StatusLine.h"
#include "shell/UserLogIn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

using namespace velto;
using namespace velto::shell;

namespace {

// One pair of ticks and the expected answer. A batch is due if its time lies after previousTick
// and not later than now.
struct ClockCase {
    const char* batchTime;
    QTime previousTick, now;
    bool due;
};

class BatchClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(BatchClock, IsDueWhenItsTimeFellSinceThePreviousTick) {
    const ClockCase& c = GetParam();
    EXPECT_EQ(isBatchDue(QString::fromLatin1(c.batchTime), c.previousTick, c.now), c.due)
        << c.batchTime << " between " << c.previousTick.toString().toStdString() << " and "
        << c.now.toString().toStdString();
}

// The start of the interval is excluded and its end included: at 18:30:00 the batch is due for the
// tick that arrives at that second, but not for the next one, whose previous tick is 18:30:00.
// When now is earlier than previousTick the interval runs over midnight, so from 23:59:59 to
// 0:00:02 the time 0:00:01 is inside and 23:00:00 is not. The texts "0" and "" are never due, even
// at midnight itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchClock,
    ::testing::Values(ClockCase{"18:30:00", QTime(18, 29, 59), QTime(18, 30, 0), true},
                      ClockCase{"18:30:00", QTime(18, 29, 58), QTime(18, 30, 3), true},  // a busy window's late tick
                      ClockCase{"18:30:00", QTime(18, 30, 0), QTime(18, 30, 1), false},  // already started
                      ClockCase{"18:30:00", QTime(18, 31, 0), QTime(18, 31, 1), false},  // logged in after the time
                      ClockCase{"18:30:00", QTime(6, 29, 59), QTime(6, 30, 0), false},   // a 24-hour clock
                      ClockCase{"9:05:00", QTime(9, 4, 59), QTime(9, 5, 0), true},
                      ClockCase{"0:00:01", QTime(23, 59, 59), QTime(0, 0, 2), true},  // across midnight
                      ClockCase{"23:00:00", QTime(23, 59, 59), QTime(0, 0, 2), false},
                      ClockCase{"0", QTime(23, 59, 59), QTime(0, 0, 0), false},  // no batch time set
                      ClockCase{"", QTime(23, 59, 59), QTime(0, 0, 0), false}));

class StatusLineTest : public test::ShellSession {
protected:
    // Writes one row of the kind that the status line reads. The day and the time of the change
    // are separate columns, the time as text, and trade is the day of the bill and not of its
    // deletion.
    void deletion(const char* remark, const QDate& trade, const QDate& day, const char* time, const char* exchange) {
        insert("CURRENT_STATUS", {{"CHNGDATE", day},
                                  {"CHNGTIME", QLatin1String(time)},
                                  {"USERID", "ADMIN"},
                                  {"MACHINEIP", "pc1"},
                                  {"REMARK", QLatin1String(remark)},
                                  {"TRADEDATE", trade},
                                  {"STATUS", "DELETION"},
                                  {"EXCHANGE", QLatin1String(exchange)}});
    }
};

TEST_F(StatusLineTest, TheLatestBillDeletion) {
    // With no deletion recorded both texts are empty, so the panel shows nothing.
    EXPECT_EQ(latestBillDeletion(session).panel, QString());
    EXPECT_EQ(latestBillDeletion(session).about, QString());
    deletion("MTMBILL", QDate(2024, 3, 4), QDate(2024, 3, 6), "09:00:00", "BSE");
    deletion("OPTBILL", QDate(2024, 3, 5), QDate(2024, 3, 6), "10:15:30", "NSE");
    // This row is the newest, of 7 March, yet it must be passed over because its remark is not one
    // of a bill. Of the other two, both of 6 March, the later time decides.
    deletion("OTHER", QDate(2024, 3, 5), QDate(2024, 3, 7), "10:00:00", "NSE");
    const BillDeletionLine line = latestBillDeletion(session);
    // The panel shortens the remark OPTBILL to OPT, while the about text keeps it whole and adds
    // the exchange at the end.
    EXPECT_EQ(line.panel, QStringLiteral("OPT Bill Deleted of: 05-03-2024 by ADMIN on 06-03-2024(10:15:30)"));
    EXPECT_EQ(line.about, QStringLiteral("OPTBILL Bill Deleted of: 05-03-2024 by ADMIN on 06-03-2024(10:15:30)(NSE)"));
}

TEST_F(StatusLineTest, TheStatusTimerRefreshesOnEveryTenthTick) {
    QTemporaryDir appFolder;
    Main main(appFolder.path());
    // The window gets the fixture's only connection, so the row below is written through a new
    // one.
    main.session().con3 = std::move(session.con3);
    main.session().user = owner();
    main.statusCountdown = 10;
    auto check = database.connect();
    check->execute(
        QStringLiteral("INSERT INTO %1 (CHNGDATE, CHNGTIME, USERID, REMARK, TRADEDATE) VALUES (?, '11:00:00', "
                       "'CLERK', 'MTMBILL', ?)")
            .arg(table("CURRENT_STATUS")),
        {QDate(2024, 3, 6), QDate(2024, 3, 5)});
    // Nine ticks bring the countdown from 10 to 1 without a query. The tenth reads the row and
    // sets the countdown back to 10.
    for (int tick = 1; tick < 10; ++tick)
        main.TradeTimer_Timer();
    EXPECT_EQ(main.panels[3]->text(), QString());
    main.TradeTimer_Timer();
    EXPECT_EQ(main.panels[3]->text(),
              QStringLiteral("MTM Bill Deleted of: 05-03-2024 by CLERK on 06-03-2024(11:00:00)"));
    EXPECT_EQ(main.statusCountdown, 10);
}

TEST_F(StatusLineTest, AFailingStatusQueryIsShownOnceAndTheProgramGoesOn) {
    QTemporaryDir appFolder;
    Main main(appFolder.path());
    main.session().con3 = std::move(session.con3);
    main.session().user = owner();
    // The timer runs so that the test can see, after the failures, that nobody stopped it.
    main.TradeTimer->start();
    auto tick = [&] {
        // With the countdown at 1 the next tick is the one that queries, which saves nine idle
        // ticks.
        main.statusCountdown = 1;
        main.TradeTimer_Timer();
    };
    auto other = database.connect();
    // Renaming the table away makes the query fail while the connection stays good, and renaming
    // it back ends the failure.
    const auto move = [&](const char* from, const char* to) {
        other->dialect().renameTable(*other, owner(), QLatin1String(from), QLatin1String(to));
    };
    move("CURRENT_STATUS", "CURRENT_STATUS_AWAY");
    tick();
    tick();
    ASSERT_EQ(dialogs.messages.size(), 1u) << "shown once, not every ten seconds";
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    EXPECT_TRUE(dialogs.last().text.startsWith(db::codeInWords(QLatin1String(db::ora::NoSuchTable))))
        << dialogs.last().text.toStdString();
    EXPECT_TRUE(main.TradeTimer->isActive());
    EXPECT_TRUE(main.session().connected());

    move("CURRENT_STATUS_AWAY", "CURRENT_STATUS");
    // A successful query has to clear the memory of the failure, or the next one would be
    // swallowed as already shown.
    tick();
    move("CURRENT_STATUS", "CURRENT_STATUS_AWAY");
    tick();
    EXPECT_EQ(dialogs.messages.size(), 2u) << "a failure after a success is shown again";
}

TEST_F(StatusLineTest, ALostConnectionEndsTheSessionAndItsLogOutIsRecorded) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded database has no connection to lose";
    test::settleEventLoop();
    QTemporaryDir app;
    QFile list(app.filePath(QStringLiteral("dblist.dbl")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // One line of the list of databases: the name shown, the data source and the owner, parted by
    // bars.
    list.write(QStringLiteral("Test company|%1|%2\n").arg(database.dataSourceText(), owner()).toUtf8());
    list.close();
    Main main(app.path());
    Session& s = main.session();
    s.con3 = std::move(session.con3);
    s.user = owner();
    s.vars.accUser = owner();
    s.comdb = session.comdb;
    s.dbuser = session.dbuser;
    s.dbpwd = session.dbpwd;
    const Machine here{QStringLiteral("10.0.0.5"), QStringLiteral("pc5")};
    // A real log-in is needed, since it writes the machine mark and the session row that the loss
    // of the connection has to close again.
    ASSERT_EQ(LogIn(s, QStringLiteral("ADMIN"), QStringLiteral("SECRET1"), here, QStringLiteral("NSE")).result,
              LogInResult::Accepted);
    main.TradeTimer->start();
    // Opened before the connection is cut. It does the cutting, and afterwards it reads the tables
    // that the window's session can no longer reach.
    auto other = database.connect();
    // The window's own connection is asked for the process that serves it, and the other one ends
    // that process. The window learns of it at its next query.
    other->execute(QStringLiteral("SELECT pg_terminate_backend(?)"),
                   {s.db().scalar(QStringLiteral("SELECT pg_backend_pid()"))});

    {
        // Has to be in place before the tick: the list of databases opens modally inside the
        // handler, which would otherwise wait for a choice that nobody makes.
        auto selection = test::onModal<DbList>([](DbList& shown) {
            shown.done(QDialog::Accepted);  // as a new choice would; the program goes on
        });
        main.statusCountdown = 1;
        main.TradeTimer_Timer();
    }

    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.front().text.startsWith(QLatin1String("The connection to the database was lost")))
        << dialogs.messages.front().text.toStdString();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(main.TradeTimer->isActive());
    EXPECT_EQ(main.panels[0]->text(), QString());
    // The LOGOUT row and the cleared mark cannot have come over the lost connection, so they show
    // that the log-out was written through a new one.
    EXPECT_EQ(other
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ACTION = 'LOGOUT' AND USERID = 'ADMIN'")
                               .arg(table("SESSION_INFO")))
                  .toInt(),
              1);
    EXPECT_TRUE(other->scalar(QStringLiteral("SELECT MACHINEIP FROM %1 WHERE USERID = 'ADMIN'").arg(table("USERFILE")))
                    .isNull())
        << "the user can log in on another machine";
    test::settleEventLoop();
}

TEST(MainTimers, TheTickerScrollsUnlessTheCompanyKeepsItStill) {
    QTemporaryDir appFolder;
    Main main(appFolder.path());
    const QString text = main.Label1->text();
    main.Timer1_Timer();
    // One tick moves the first character to the end: "ABC" would become "BCA".
    EXPECT_EQ(main.Label1->text(), text.mid(1) + text.left(1));
    main.session().vars.companyName = QStringLiteral("YKUT CAPITAL");
    main.Timer1_Timer();
    // Compared with the first text and not the one already scrolled, so the handler must set the
    // whole text again and not merely stop moving it.
    EXPECT_EQ(main.Label1->text(), text.trimmed());
}

TEST(MainTimers, TheBatchStartsOnceALogInAtATickThatMayComeLate) {
    QTemporaryDir appFolder;
    Main main(appFolder.path());
    int started = 0;
    main.setDailyBatch([&](Session&) { ++started; });
    main.session().vars.batchTime = QStringLiteral("18:30:00");

    // Arming takes the moment of the log-in as the previous tick. With 18:31:00 the batch time is
    // already past, so nothing starts that day.
    main.armBatchClock(QTime(18, 31, 0));  // a log-in after the time
    main.batchClockTick(QTime(18, 31, 1));
    EXPECT_EQ(started, 0);

    // Arming again starts a new count from 18:29:50. The tick at 18:29:58 still lies before the
    // batch time and leaves the timer running.
    main.armBatchClock(QTime(18, 29, 50));
    main.batchClockTick(QTime(18, 29, 58));
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(main.Timer2->isActive());
    main.batchClockTick(QTime(18, 30, 3));  // the window was busy through the batch's second
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(main.Timer2->isActive());
    // A tick that was still under way when the timer stopped must not start the batch a second
    // time.
    main.batchClockTick(QTime(18, 30, 4));
    EXPECT_EQ(started, 1);
}

}  // namespace
