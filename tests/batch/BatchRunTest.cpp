/*
 * Takes batch runs through prepare, download, chain and finish, in that order, and checks what
 * they leave in the run and step tables, in the report and on disk. The plan says which steps are
 * ticked; the recording engines note the steps called and can run a hook inside one, which is how
 * failures and questions are staged. prepare takes the exchange's lock and finish gives it back,
 * so an unfinished run blocks the next one of that exchange. runUnattended goes the whole way in
 * one call, with its steps taken from the settings row.
 */
#include "BatchFakes.h"
#include "BatchFilesFolder.h"
#include "FtpPeer.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "batch/BatchProposal.h"
#include "batch/BatchReport.h"
#include "batch/BatchRun.h"
#include "platform/secrets/Secrets.h"

#include <QSysInfo>

using namespace velto;
using namespace velto::batch;
using batch::fakes::Captions;
using batch::fakes::RecordingEngines;
using batch::fakes::ScriptedPrompts;

namespace {

// Shows up as 27032024 in the exchange's file names and as 20240327 in the name of the report.
const QDate kDay(2024, 3, 27);

class BatchRunTest : public test::DatabaseTest {
protected:
    BatchRunTest() { session.vars.loginUserId = QStringLiteral("ADMIN"); }
    void SetUp() override {
        ASSERT_TRUE(keys.isValid() && files.isValid() && appFolder.isValid())
            << "set-up: a temporary folder could not be made";
        // Points the site key at a temporary folder before a test saves a password. The variable
        // belongs to the whole process, so the destructor takes it away again; that runs even when
        // this function failed.
        ASSERT_TRUE(qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit()));
    }
    ~BatchRunTest() override { qunsetenv("VELTO_SITE_KEY"); }

    // A menu run of trades, brokerage, futures bills and the margin posting,
    // its trade file on disk.
    BatchPlan plan(const QString& exchange = QStringLiteral("NSE")) const {
        BatchPlan p = initialPlan(BatchVariant::Standard);
        p.exchange = exchange;
        p.date = kDay;
        p.userId = QStringLiteral("ADMIN");
        // A test that wants one of these steps switches it on in its own copy of the plan.
        p.closingPrices = p.positions = p.margins = p.schemeBrokerage = p.optionBills = p.contractNumbers =
            p.htmlNotes = false;
        p.tradeFile = files.filePath(QStringLiteral("FINAL_X_27032024_12345.txt"));
        // Written anew on each call. The engines only record, so the text does not matter, but the
        // file has to exist or the chain stops before its first step.
        test::write(p.tradeFile, "trades\n");
        p.billPostingDate = p.marginPostingDate = QDate(2024, 3, 28);
        p.previousDay = QDate(2024, 3, 26);
        return p;
    }
    // NSE's settings row: its day folder under `files`, closing prices and
    // the margin posting ticked.
    void settings(const QString& ftpHost = {}) {
        BatchSettingsRow row;
        row.exchange = QStringLiteral("NSE");
        row.importClosing = row.marginPosting = true;
        row.path = files.path();
        row.memberId = QStringLiteral("12345");
        // Left empty by default, which makes a run read the files already on disk and download
        // nothing.
        row.ftpHost = ftpHost;
        row.ftpUser = test::FtpPeer::user();
        // A fatal assertion leaves only this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(saveBatchSettings(session, row, test::FtpPeer::password()), QString())
            << "set-up: the batch settings were refused";
    }
    // Stands for another program on the same tables: a connection of its own, but the same owner.
    // It sets no login user; the ADMIN in its run rows comes from the plan's userId.
    Session secondSession() const {
        Session s;
        s.con3 = database.connect();
        s.user = owner();
        s.vars.accUser = owner();
        return s;
    }
    QStringList runRows() {
        // One text per run, oldest id first: NSE|completed|menu|ADMIN|~ is a run that stopped at
        // no step.
        return rows(QStringLiteral("SELECT EXCHANGE, STATUS, STARTED_BY, USERID, STOP_STEP FROM %1 ORDER BY RUN_ID")
                        .arg(table(tables::CUBATCH_RUN)));
    }
    QStringList stepRows(qint64 runId) {
        return rows(QStringLiteral("SELECT STEP_NO, STEP, STATUS, MESSAGE FROM %1 WHERE RUN_ID = ? ORDER BY STEP_NO")
                        .arg(table(tables::CUBATCH_STEP)),
                    {runId});
    }

    QTemporaryDir keys, appFolder;
    test::BatchFilesFolder files;
    RecordingEngines engines;
    ScriptedPrompts prompts;
    Captions captions;
};

TEST_F(BatchRunTest, ARunLogsEveryStepAndKeepsItsReportBuiltFromTheRows) {
    BatchRun run(session, engines, plan(), appFolder.path());
    ASSERT_TRUE(run.prepare());
    ASSERT_TRUE(run.download());
    ASSERT_TRUE(run.chain(prompts, captions));
    run.finish();

    EXPECT_EQ(run.status(), RunStatus::Completed);
    EXPECT_EQ(run.message().text, "Successfully Completed Process");
    EXPECT_EQ(runRows(), QStringList{"NSE|completed|menu|ADMIN|~"});
    const QStringList steps = stepRows(run.runId());
    // The plan ticks only a few steps, but those left out get a row as well, with the reason in
    // the message column.
    ASSERT_EQ(steps.size(), 15) << "every step of the chain, run or not";
    EXPECT_EQ(steps[0], "1|Importing Trades|done|~");
    EXPECT_EQ(steps[1], "2|Importing Closing Rates|not run|not ticked");
    // Not ticked and nothing to do are both "not run"; the message alone tells them apart.
    EXPECT_EQ(steps[7], "8|Bill Posting of Expiry Billing|not run|no contract expires on the day");

    EXPECT_EQ(run.reportFile(), appFolder.filePath(QStringLiteral("batchlog/NSE_20240327_%1.txt").arg(run.runId())));
    EXPECT_EQ(QString::fromUtf8(test::read(run.reportFile())), run.report());
    // Report and folder are for the owning user alone: 0600 is read and write, 0700 adds the right
    // to enter the folder.
    EXPECT_EQ(test::fileMode(run.reportFile()), 0600);
    EXPECT_EQ(test::fileMode(QFileInfo(run.reportFile()).path()), 0700);
    // The rows alone give the same report, but for what the proposal and
    // the downloads noted.
    const auto logged = BatchLog::read(session, run.runId());
    // Must be fatal: the result is dereferenced below, which is undefined when it is empty.
    ASSERT_TRUE(logged);
    QStringList withoutNotes = run.report().split(QLatin1Char('\n'));
    // Notes are not stored in the tables, so a report rebuilt from the rows lacks them; taking
    // them out of the kept one makes the two comparable.
    withoutNotes.removeIf([](const QString& line) { return line.startsWith(QLatin1String("  note:")); });
    EXPECT_EQ(batchReport(*logged), withoutNotes.join(QLatin1Char('\n')));
    EXPECT_TRUE(run.report().contains(QStringLiteral(" 5. Brokerage Calculating: done\n")))
        << run.report().toStdString();
    EXPECT_TRUE(run.report().contains(
        QStringLiteral("  note: No FTP host in the batch settings of NSE: the named files are read.")));
}

// A step's row is written before its work begins and committed on its own:
// the step's rollback leaves it, and another program sees it meanwhile.
TEST_F(BatchRunTest, ARolledBackStepKeepsItsRow) {
    // -1 means the hook never ran, which a count of 0 would not tell from a row that was not yet
    // committed.
    qint64 seenRunning = -1;
    engines.during[StepKind::Brokerage] = [&](Session& s, BatchPrompts&) {
        // Never committed: the exception below unwinds past it, and the ZZZ row goes with the
        // rollback.
        db::Transaction work(s.db());
        s.db().execute(QStringLiteral("INSERT INTO %1 (EXCH) VALUES ('ZZZ')").arg(s.table(tables::CUBATCH_PATH)));
        // Asked over a new connection, which sees committed rows only. Over s.db() the step's row
        // would be found whether it was committed or not.
        seenRunning = database.connect()
                          ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE STEP = 'Brokerage Calculating' AND "
                                                  "STATUS = 'running'")
                                       .arg(s.table(tables::CUBATCH_STEP)))
                          .toLongLong();
        // The text of the exception goes word for word into the step's row and the run's message.
        throw std::runtime_error("ORA-00054: resource busy");
    };
    BatchRun run(session, engines, plan(), appFolder.path());
    ASSERT_TRUE(run.prepare() && run.download());
    EXPECT_FALSE(run.chain(prompts, captions));
    run.finish();

    EXPECT_EQ(seenRunning, 1);
    EXPECT_EQ(count(tables::CUBATCH_PATH, QStringLiteral("EXCH = 'ZZZ'")), 0) << "the step's own work is undone";
    const QStringList steps = stepRows(run.runId());
    // A full chain leaves 15 rows; here there are the four before the brokerage and its own. Steps
    // after a failure get no row at all, not even "not run".
    ASSERT_EQ(steps.size(), 5) << "no step after the failed one";
    EXPECT_EQ(steps.last(), "5|Brokerage Calculating|failed|ORA-00054: resource busy");
    EXPECT_EQ(runRows(), QStringList{"NSE|stopped|menu|ADMIN|Brokerage Calculating"});
    EXPECT_EQ(run.message().text, "Batch stopped at Brokerage Calculating: ORA-00054: resource busy");
}

TEST_F(BatchRunTest, OneBatchPerCompanyAndExchangeASecondStartIsRefusedAndLogged) {
    BatchRun first(session, engines, plan(), appFolder.path());
    ASSERT_TRUE(first.prepare());
    // Read now, while the table holds one run: the refused start below adds a second row, and this
    // query has no WHERE to choose between them.
    const QDateTime started =
        value(QStringLiteral("SELECT STARTED FROM %1").arg(table(tables::CUBATCH_RUN))).toDateTime();

    Session other = secondSession();
    BatchRun second(other, engines, plan(), appFolder.path());
    EXPECT_FALSE(second.prepare());
    // A refused run is finished too, and its row stays in the log with the status refused.
    second.finish();
    EXPECT_EQ(second.status(), RunStatus::Refused);
    EXPECT_EQ(second.message().text,
              alreadyRunning(QStringLiteral("NSE"), QStringLiteral("ADMIN"), QSysInfo::machineHostName(), started));
    EXPECT_TRUE(
        second.message().text.startsWith(QStringLiteral("Batch of NSE is already running, started by ADMIN on ")));
    // Both calls are made: the second is skipped only if the first returns true, and then the
    // check has failed anyway.
    EXPECT_FALSE(second.download() || second.chain(prompts, captions)) << "a refused run runs nothing";

    BatchRun bse(other, engines, plan(QStringLiteral("BSE")), appFolder.path());
    EXPECT_TRUE(bse.prepare()) << "another exchange's batch runs beside it";
    bse.finish();

    // The object lives on to the end of the test, so it is finish that frees the lock and not the
    // destructor.
    first.finish();
    BatchRun third(other, engines, plan(), appFolder.path());
    EXPECT_TRUE(third.prepare()) << "the lock goes with the run's end";
    third.finish();
    // The three runs that were prepared and then finished without a chain count as stopped, with
    // no step to name.
    EXPECT_EQ(runRows(), (QStringList{"NSE|stopped|menu|ADMIN|~", "NSE|refused|menu|ADMIN|~",
                                      "BSE|stopped|menu|ADMIN|~", "NSE|stopped|menu|ADMIN|~"}));
}

TEST_F(BatchRunTest, ARunLeftRunningByAProgramThatDiedIsAbandonedByTheNext) {
    // Two rows still marked running with no program holding their locks, as a crash would leave
    // them. The high ids keep them apart from the run the test itself starts.
    for (const auto& [id, exchange] : {std::pair{9001, "NSE"}, std::pair{9002, "BSE"}})
        insert(tables::CUBATCH_RUN, {{"RUN_ID", id},
                                     {"EXCHANGE", exchange},
                                     {"STATUS", "running"},
                                     {"STARTED", QDateTime(kDay, QTime(18, 30))}});
    BatchRun run(session, engines, plan(), appFolder.path());
    ASSERT_TRUE(run.prepare());
    // Only the row of the exchange being started is put right: the run is NSE's, so BSE's 9002
    // stays running until a batch of BSE starts.
    EXPECT_EQ(rows(QStringLiteral("SELECT RUN_ID, STATUS FROM %1 WHERE RUN_ID > 9000 ORDER BY RUN_ID")
                       .arg(table(tables::CUBATCH_RUN))),
              (QStringList{"9001|abandoned", "9002|running"}));
    run.finish();
}

TEST_F(BatchRunTest, ProblemsBeforeStartStopTheRunBeforeAnyStep) {
    BatchPlan p = plan();
    // Two faults at once, to show that the check does not end at the first one: the message lists
    // both, while the run's row can name one step and takes the first.
    p.tradeFile.clear();
    p.marginPostingDate = QDate();
    BatchRun run(session, engines, p, appFolder.path());
    EXPECT_FALSE(run.prepare());
    EXPECT_FALSE(run.download() || run.chain(prompts, captions));
    run.finish();
    EXPECT_TRUE(engines.called.isEmpty());
    EXPECT_EQ(run.status(), RunStatus::Stopped);
    EXPECT_EQ(run.message().text,
              "Batch not started:\nImporting Trades: no file is named\n"
              "Margin Posting: the posting date is missing");
    EXPECT_EQ(runRows(), QStringList{"NSE|stopped|menu|ADMIN|Importing Trades"});
    // The chain never began, so unlike a completed run this one has no rows for the steps it left
    // out.
    EXPECT_TRUE(stepRows(run.runId()).isEmpty());
}

TEST_F(BatchRunTest, AChainStartedWithoutTheDownloadPhaseStillReadsOnlyFilesThatAreThere) {
    BatchPlan p = plan();
    p.tradeFile = files.filePath(QStringLiteral("gone.txt"));
    BatchRun run(session, engines, p, appFolder.path());
    // A named file that is absent does not fail prepare, since the download phase may still bring
    // it. The chain looks again, so skipping download cannot lead to an import without its file.
    ASSERT_TRUE(run.prepare());
    EXPECT_FALSE(run.chain(prompts, captions));
    run.finish();
    EXPECT_TRUE(engines.called.isEmpty());
    EXPECT_EQ(run.problems(),
              QStringList{QStringLiteral("Importing Trades: the file \"%1\" does not exist").arg(p.tradeFile)});
    EXPECT_EQ(runRows(), QStringList{"NSE|stopped|menu|ADMIN|Importing Trades"});
}

// Unattended, nothing waits: the day's closing prices imported again replace
// what is there; a question whose No keeps the data refuses its step.
TEST_F(BatchRunTest, UnattendedRunsNeedTheirSettingsAndAnswerByTheRule) {
    // Used for both runs below. The first must come before settings() is called, as it is refused
    // for the lack of a settings row.
    UnattendedStart start{QStringLiteral("NSE"), kDay, StartedBy::Timer, QStringLiteral("ADMIN"), appFolder.path()};
    FinishedRun finished = runUnattended(session, engines, start, captions);
    EXPECT_EQ(finished.status, RunStatus::Refused);
    EXPECT_EQ(finished.message.text, "NSE has no batch settings: a batch started by the timer needs them.");

    ASSERT_NO_FATAL_FAILURE(settings());
    // The run names this file itself, from the settings' folder, the exchange and the day:
    // NSE/27032024/X_CN01_27032024_1.CSV.
    test::write(files.filePath(QStringLiteral("NSE/27032024/X_CN01_27032024_1.CSV")), "prices\n");
    engines.during[StepKind::ClosingPrices] = [](Session&, BatchPrompts& asked) {
        asked.ask(QStringLiteral("Rates Already Imported! Want to Reimport?"));
    };
    // The hook does not look at the answer and returns normally, yet the step ends refused: the
    // refusal does not depend on the engine heeding the No.
    engines.during[StepKind::MarginPosting] = [](Session&, BatchPrompts& asked) {
        asked.ask(QStringLiteral("Margin Not Posted Previous Date! Do U Want to Proceed"));
    };
    // An engine that is missing does not stop this run: the chain still gets as far as the margin
    // posting.
    engines.missing = {StepKind::AdvanceBrokerage};
    finished = runUnattended(session, engines, start, captions);
    EXPECT_EQ(finished.status, RunStatus::Stopped);
    EXPECT_EQ(engines.called, (QList<StepKind>{StepKind::ClosingPrices, StepKind::MarginPosting}))
        << "the settings' steps alone";
    EXPECT_EQ(finished.message.text,
              "Batch stopped at Margin Posting: Margin Not Posted Previous Date! Do U Want to Proceed");
    // Steps that asked nothing have NULL here. The others hold the question and the answer given,
    // joined by " - ".
    EXPECT_EQ(rows(QStringLiteral("SELECT STEP, STATUS, ANSWERS FROM %1 WHERE RUN_ID = ? AND ANSWERS IS NOT NULL "
                                  "ORDER BY STEP_NO")
                       .arg(table(tables::CUBATCH_STEP)),
                   {finished.runId}),
              (QStringList{"Importing Closing Rates|done|Rates Already Imported! Want to Reimport? - Yes",
                           "Margin Posting|refused|Margin Not Posted Previous Date! Do U Want to Proceed - No"}));
    EXPECT_TRUE(
        finished.report.contains(QStringLiteral("asked: Margin Not Posted Previous Date! Do U Want to Proceed - No")));
    EXPECT_EQ(runRows().last(), "NSE|stopped|timer|ADMIN|Margin Posting");
}

// The day's files from NSE's server: a kind the server does not have stops
// the run under its caption before any step, and a cancel ends it cancelled.
TEST_F(BatchRunTest, DownloadsComeFirstAndTheirFailureOrCancelEndsTheRun) {
    test::FtpPeer peer;
    ASSERT_NO_FATAL_FAILURE(settings(QStringLiteral("127.0.0.1:%1").arg(peer.account().port)));
    // The closing file alone is served, packed, and the trade file is not. The first run wants
    // both and fails on the trade file; the second wants only this one.
    peer.serve(QStringLiteral("/cdscommon/MarketReports/X_CN01_27032024_1.CSV.gz"), test::gzipped("prices\n"));
    BatchPlan p = plan();
    p.closingPrices = true;
    p.closingFile = files.filePath(QStringLiteral("NSE/27032024/X_CN01_27032024_1.CSV"));

    BatchRun failed(session, engines, p, appFolder.path());
    ASSERT_TRUE(failed.prepare());
    EXPECT_FALSE(failed.download());
    failed.finish();
    EXPECT_EQ(failed.status(), RunStatus::Stopped);
    // Only the beginning is compared, up to the path asked for on the server; the reason that
    // follows is left open.
    EXPECT_TRUE(failed.message().text.startsWith(QStringLiteral(
        "Batch stopped at Trade File Downloading: /cdsftp/x12345/Onlinebackup/FINAL_X_27032024_12345.txt.gz")))
        << failed.message().text.toStdString();
    const QStringList steps = stepRows(failed.runId());
    // Downloads are logged as steps ahead of the chain. The one after the failure is listed as not
    // run, and the chain adds nothing.
    ASSERT_EQ(steps.size(), 2);
    EXPECT_TRUE(steps[0].startsWith(QStringLiteral("1|Trade File Downloading|failed|"))) << steps[0].toStdString();
    EXPECT_EQ(steps[1], "2|Closing File Downloading|not run|~");

    // With the trades off their download drops out and the numbers close up: the closing file is
    // step 1 and the chain begins at 2.
    p.trades = false;
    BatchRun fetched(session, engines, p, appFolder.path());
    ASSERT_TRUE(fetched.prepare() && fetched.download());
    EXPECT_TRUE(fetched.chain(prompts, captions));
    fetched.finish();
    EXPECT_EQ(fetched.plan().closingFile, files.filePath(QStringLiteral("NSE/27032024/X_CN01_27032024_1.CSV")));
    // The served file was gzipped and this is the plain text, so the download unpacks it and drops
    // the .gz from the name.
    EXPECT_EQ(test::read(fetched.plan().closingFile), "prices\n");
    EXPECT_EQ(stepRows(fetched.runId()).mid(0, 2), (QStringList{QStringLiteral("1|Closing File Downloading|done|~"),
                                                                "2|Importing Trades|not run|not ticked"}));

    // Set before the download begins, so the outcome does not hang on timing. The run gets a
    // pointer to it, so it has to outlive the call.
    const std::atomic<bool> cancel{true};
    BatchRun cancelled(session, engines, p, appFolder.path());
    ASSERT_TRUE(cancelled.prepare());
    EXPECT_FALSE(cancelled.download({&cancel, {}, {}}));
    cancelled.finish();
    EXPECT_EQ(cancelled.status(), RunStatus::Cancelled);
    EXPECT_EQ(cancelled.message().text, "Batch cancelled at Closing File Downloading");
    EXPECT_EQ(runRows().last(), "NSE|cancelled|menu|ADMIN|Closing File Downloading");
}

}  // namespace
