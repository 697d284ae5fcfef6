/*
 * Keeps a batch run in two places at once: rows in the run and step tables, and the copy in log_
 * that the report is built from. A run goes through start, then stepStarted and stepEnded for its
 * steps, then end; start draws the run id that the later writes use as their key, so it must come
 * first. The tables get texts cut to column width while log_ keeps them whole. The static
 * functions work on the tables alone, for runs this object did not write.
 */
#include "BatchLog.h"

#include "DailyBatch.h"
#include "common/Session.h"

#include <algorithm>
#include <stdexcept>

namespace velto::batch {

namespace {

// The widths of the log's text columns: longer texts are cut, never refused.
QString fitted(const QString& text, int width) { return text.left(width); }

// The step's own message comes first and its notes follow, one per line. An empty message is left
// out so that the text does not begin with a blank line: no message with notes "a" and "b" gives
// "a\nb".
QString stepMessage(const StepOutcome& outcome) {
    QStringList lines;
    if (!outcome.message.isEmpty())
        lines << outcome.message;
    lines << outcome.notes;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// These words are stored in STATUS and compared again in SQL by abandonRunning and latestRunning.
// If the word for Running changed, rows already written with the old word would no longer be found
// by either. A value outside the enum gives an empty string.
QString runStatusWord(RunStatus status) {
    switch (status) {
    case RunStatus::Running:
        return QStringLiteral("running");
    case RunStatus::Completed:
        return QStringLiteral("completed");
    case RunStatus::Stopped:
        return QStringLiteral("stopped");
    case RunStatus::Cancelled:
        return QStringLiteral("cancelled");
    case RunStatus::Abandoned:
        return QStringLiteral("abandoned");
    case RunStatus::Refused:
        return QStringLiteral("refused");
    }
    return {};
}

// Finished steps take their STATUS from here; a step still under way carries runStatusWord's
// "running" instead, so the column mixes both sets of words.
QString outcomeWord(Outcome outcome) {
    switch (outcome) {
    case Outcome::Done:
        return QStringLiteral("done");
    case Outcome::AlreadyDone:
        return QStringLiteral("already done");
    case Outcome::NotRun:
        return QStringLiteral("not run");
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Failed:
        return QStringLiteral("failed");
    }
    return {};
}

// Besides being stored, the word is put into sentences shown to the user, such as "started by the
// timer", so it has to read well there.
QString startedByWord(StartedBy startedBy) {
    switch (startedBy) {
    case StartedBy::Menu:
        return QStringLiteral("menu");
    case StartedBy::Timer:
        return QStringLiteral("timer");
    case StartedBy::CommandLine:
        return QStringLiteral("command line");
    }
    return {};
}

// The caption is trimmed just as in stepStarted, so a step keeps the same name when its running
// row is overwritten by its final one.
StepRow stepRow(int number, const StepRecord& record) {
    StepRow row;
    row.number = number;
    row.step = record.step.caption.trimmed();
    row.status = outcomeWord(record.outcome.status);
    row.started = record.started;
    row.ended = record.ended;
    row.rows = record.outcome.rows;
    row.file = record.outcome.file;
    row.message = stepMessage(record.outcome);
    row.answers = record.outcome.answers;
    return row;
}

// The instance's writers call this before they touch the database or log_, so a refused write
// leaves both as they were.
void BatchLog::refuseInsideTransaction() const {
    if (session_.db().inTransaction())
        throw std::logic_error("The batch log is written outside any transaction.");
}

// Call this before the new run's own row is written: the UPDATE picks rows by exchange and status
// alone and would mark that row abandoned too. It returns what execute returns for the UPDATE.
int BatchLog::abandonRunning(Session& s, const QString& exchange, const QDateTime& now) {
    return s.db().execute(QStringLiteral("UPDATE %1 SET STATUS = ?, ENDED = ? WHERE EXCHANGE = ? AND STATUS = ?")
                              .arg(s.table(tables::CUBATCH_RUN)),
                          {runStatusWord(RunStatus::Abandoned), now, exchange, runStatusWord(RunStatus::Running)});
}

namespace {

// Shared by the SELECTs and by the INSERT in start, whose 13 values are bound by position. A
// column added or moved here needs the same change in that value list and in its placeholder
// count; runOf reads by name and does not depend on the order.
const QString kRunColumns = QStringLiteral(
    "RUN_ID, EXCHANGE, BATCH_DATE, VARIANT, STARTED_BY, USERID, MACHINE, DELETE_ONLY, STARTED, ENDED, STATUS, "
    "STOP_STEP, MESSAGE");

RunRow runOf(const db::Row& r) {
    RunRow run;
    run.runId = r.integer("RUN_ID");
    run.exchange = r.text("EXCHANGE");
    run.batchDate = r.date("BATCH_DATE");
    run.variant = r.text("VARIANT");
    run.startedBy = r.text("STARTED_BY");
    run.userId = r.text("USERID");
    run.machine = r.text("MACHINE");
    run.deleteOnly = r.text("DELETE_ONLY") == QLatin1String("Y");
    run.started = r.dateTime("STARTED");
    run.ended = r.dateTime("ENDED");
    run.status = r.text("STATUS");
    run.stopStep = r.text("STOP_STEP");
    run.message = r.text("MESSAGE");
    return run;
}

}  // namespace

// Several rows can still be marked running when earlier programs died, so the highest RUN_ID is
// taken as the latest.
std::optional<RunRow> BatchLog::latestRunning(Session& s, const QString& exchange) {
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ? AND STATUS = ? ORDER BY RUN_ID DESC")
                            .arg(kRunColumns, s.table(tables::CUBATCH_RUN)),
                        {exchange, runStatusWord(RunStatus::Running)});
    if (!row)
        return std::nullopt;
    return runOf(*row);
}

// Reads the stored rows back, so long texts come as they were cut for the columns and may be
// shorter than those log() holds for the same run.
std::optional<RunLog> BatchLog::read(Session& s, qint64 runId) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE RUN_ID = ?").arg(kRunColumns, s.table(tables::CUBATCH_RUN)), {runId});
    if (!row)
        return std::nullopt;
    RunLog log;
    log.run = runOf(*row);
    auto q = s.db().query(QStringLiteral("SELECT STEP_NO, STEP, STATUS, STARTED, ENDED, ROWS_DONE, FILE_NAME, MESSAGE, "
                                         "ANSWERS FROM %1 WHERE RUN_ID = ? ORDER BY STEP_NO")
                              .arg(s.table(tables::CUBATCH_STEP)),
                          {runId});
    while (q.next()) {
        StepRow step;
        step.number = int(q.integer("STEP_NO"));
        step.step = q.text("STEP");
        step.status = q.text("STATUS");
        step.started = q.dateTime("STARTED");
        step.ended = q.dateTime("ENDED");
        step.rows = q.integer("ROWS_DONE");
        step.file = q.text("FILE_NAME");
        step.message = q.text("MESSAGE");
        const QString answers = q.text("ANSWERS");
        // Splitting an empty string would give a list with one empty entry, and the report would
        // then print an "asked:" line for a question never put.
        if (!answers.isEmpty())
            step.answers = answers.split(QLatin1Char('\n'));
        log.steps << step;
    }
    return log;
}

// The run is taken by value because its id is filled in here; the caller's copy keeps its old id
// and must use the returned one.
qint64 BatchLog::start(RunRow run) {
    refuseInsideTransaction();
    db::Connection& c = session_.db();
    run.runId = c.nextVal(session_.user, QStringLiteral("SYSDBSEQUENCE"));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(session_.table(tables::CUBATCH_RUN), kRunColumns, db::placeholders(13)),
              {run.runId, run.exchange, run.batchDate, run.variant, run.startedBy, fitted(run.userId, 20),
               fitted(run.machine, 100), run.deleteOnly ? QStringLiteral("Y") : QStringLiteral("N"), run.started,
               run.ended, run.status, fitted(run.stopStep, 60), fitted(run.message, 4000)});
    // Set only after the INSERT went through, so a failed start leaves log_ without this run. The
    // step list starts empty.
    log_ = {run, {}};
    return run.runId;
}

// The row is inserted with no end and zero rows, so a program that dies during the step leaves it
// marked running. stepEnded later finds it by `number`, which must therefore be the same in both
// calls.
void BatchLog::stepStarted(int number, const QString& caption, const QDateTime& started) {
    refuseInsideTransaction();
    StepRow row;
    row.number = number;
    row.step = caption.trimmed();
    row.status = runStatusWord(RunStatus::Running);
    row.started = started;
    session_.db().execute(
        QStringLiteral("INSERT INTO %1 (RUN_ID, STEP_NO, STEP, STATUS, STARTED, ROWS_DONE) VALUES (?, ?, ?, ?, ?, 0)")
            .arg(session_.table(tables::CUBATCH_STEP)),
        {log_.run.runId, number, fitted(row.step, 60), row.status, started});
    log_.steps << row;
}

void BatchLog::stepEnded(const StepRow& row) {
    refuseInsideTransaction();
    db::Connection& c = session_.db();
    const QString steps = session_.table(tables::CUBATCH_STEP);
    // One value list serves both statements below. RUN_ID and STEP_NO are added last because the
    // UPDATE needs them in its WHERE; the INSERT names its columns in that same order to match, 8
    // values plus 2 making its 10 placeholders.
    db::Params values{fitted(row.step, 60),
                      row.status,
                      row.started,
                      row.ended,
                      row.rows,
                      fitted(row.file, 260),
                      fitted(row.message, 4000),
                      fitted(row.answers.join(QLatin1Char('\n')), 4000)};
    // Whether a row exists is decided from log_, not by asking the database. A step announced by
    // stepStarted is updated; a download, which is logged only once it is over, is inserted.
    const auto known = std::find_if(log_.steps.begin(), log_.steps.end(),
                                    [&](const StepRow& logged) { return logged.number == row.number; });
    if (known != log_.steps.end()) {
        c.execute(QStringLiteral("UPDATE %1 SET STEP = ?, STATUS = ?, STARTED = ?, ENDED = ?, ROWS_DONE = ?, "
                                 "FILE_NAME = ?, MESSAGE = ?, ANSWERS = ? WHERE RUN_ID = ? AND STEP_NO = ?")
                      .arg(steps),
                  values.add(log_.run.runId).add(row.number));
        *known = row;
        return;
    }
    c.execute(QStringLiteral("INSERT INTO %1 (STEP, STATUS, STARTED, ENDED, ROWS_DONE, FILE_NAME, MESSAGE, ANSWERS, "
                             "RUN_ID, STEP_NO) VALUES (%2)")
                  .arg(steps, db::placeholders(10)),
              values.add(log_.run.runId).add(row.number));
    log_.steps << row;
}

// log_ is brought up to date before the UPDATE, so when the database refuses the write the report
// can still show how the run ended. Only the stored texts are cut.
void BatchLog::end(RunStatus status, const QString& stopStep, const QString& message, const QDateTime& ended) {
    refuseInsideTransaction();
    RunRow& run = log_.run;
    run.status = runStatusWord(status);
    run.stopStep = stopStep;
    run.message = message;
    run.ended = ended;
    session_.db().execute(
        QStringLiteral("UPDATE %1 SET STATUS = ?, STOP_STEP = ?, MESSAGE = ?, ENDED = ? WHERE RUN_ID = ?")
            .arg(session_.table(tables::CUBATCH_RUN)),
        {run.status, fitted(stopStep, 60), fitted(message, 4000), ended, run.runId});
}

}  // namespace velto::batch
