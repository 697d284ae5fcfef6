/*
 * Drives the daily batch of a main window by hand-fed clock times instead of waiting for a real
 * timer. The test prepares the session, installs the batch with recording engines, arms the clock
 * and ticks it, then reads the run from the database and the dialogs.
 */
#include "BatchFakes.h"
#include "TestDatabase.h"
#include "app/DailyBatchStart.h"
#include "shell/Main.h"

#include <QTemporaryDir>

using namespace velto;

namespace {

class DailyBatchStartTest : public test::DatabaseTest {};

// The batch machine's window at the batch time: the window's exchange for
// the server's date, nobody asked, the outcome left standing.
TEST_F(DailyBatchStartTest, TheBatchTimeRunsTheWindowsExchangeOncePerLogInEvenOnALateTick) {
    insert(tables::CUBATCH_PATH, {{"EXCH", "BSE"}, {"CALC_MARGIN", 1}});
    QTemporaryDir appFolder;
    shell::Main main(appFolder.path());
    Session& s = main.session();
    // The main window's session takes over the fixture's connection, so the batch writes to the
    // same test database that the checks below read.
    s.con3 = std::move(session.con3);
    s.user = owner();
    s.vars.accUser = owner();
    s.vars.loginUserId = QStringLiteral("ADMIN");
    s.currentExchange = QStringLiteral("BSE");
    s.vars.batchTime = QStringLiteral("18:30:00");
    batch::fakes::RecordingEngines engines;
    app::installDailyBatch(main, engines);

    // Armed ten seconds before 18:30:00 and next ticked three seconds after it: a comparison for
    // the exact second would miss the batch.
    main.armBatchClock(QTime(18, 29, 50));
    main.batchClockTick(QTime(18, 30, 3));  // the window was busy through the batch's second
    EXPECT_EQ(engines.called, QList<batch::StepKind>{batch::StepKind::MarginPosting});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT EXCHANGE, STATUS, STARTED_BY, USERID FROM %1").arg(table(tables::CUBATCH_RUN))),
        QStringList{"BSE|completed|timer|ADMIN"});
    EXPECT_EQ(db::toDateTime(value(QStringLiteral("SELECT BATCH_DATE FROM %1").arg(table(tables::CUBATCH_RUN)))).date(),
              s.db().serverDate());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().text, "Successfully Completed Process");
    EXPECT_NE(
        std::find(dialogs.progressCaptions.begin(), dialogs.progressCaptions.end(), QStringLiteral("Margin Posting")),
        dialogs.progressCaptions.end())
        << "the running step in the status line";

    // Neither a further tick nor arming at 18:31:00, past the batch time, may add a second row.
    main.batchClockTick(QTime(18, 30, 4));
    main.armBatchClock(QTime(18, 31, 0));  // a log-in after the time
    main.batchClockTick(QTime(18, 31, 1));
    EXPECT_EQ(count(tables::CUBATCH_RUN), 1) << "once per log-in, never after the time";
}

}  // namespace
