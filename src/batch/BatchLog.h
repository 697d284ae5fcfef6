#pragma once

#include "BatchStep.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace velto {
struct Session;
}

namespace velto::batch {

struct StepRecord;

// How a run stands or ended. A start refused before its first step (the
// exchange's batch already running, no settings for an unattended run) is
// logged as refused.
enum class RunStatus { Running, Completed, Stopped, Cancelled, Abandoned, Refused };
QString runStatusWord(RunStatus status);     // "running", "completed" ...
QString outcomeWord(Outcome outcome);        // "done", "already done", "not run" ...
QString startedByWord(StartedBy startedBy);  // "menu", "timer", "command line"

// A row of CUBATCH_RUN.
struct RunRow {
    qint64 runId = 0;
    QString exchange;
    QDate batchDate;
    QString variant;    // "standard", "customer"
    QString startedBy;  // startedByWord
    QString userId, machine;
    bool deleteOnly = false;
    QDateTime started, ended;
    QString status;  // runStatusWord
    QString stopStep, message;
};

// A row of CUBATCH_STEP: a download of the day or a step of the chain, in
// the order the run met them.
struct StepRow {
    int number = 0;
    QString step;    // the caption
    QString status;  // outcomeWord, or "running" while it runs
    QDateTime started, ended;
    qint64 rows = 0;
    QString file, message;
    QStringList answers;  // "question - Yes/No"
};

struct RunLog {
    RunRow run;
    QList<StepRow> steps;
};

// One run's rows, written as the run goes. Every row is committed on its
// own, outside any transaction: a step that rolls back keeps its row, and a
// run that dies leaves what it had done. A write inside a transaction is a
// programming error and throws std::logic_error.
class BatchLog {
public:
    explicit BatchLog(Session& session) : session_(session) {}

    // The exchange's runs still marked running are marked abandoned: the
    // caller holds the exchange's lock, so none of them runs any more.
    static int abandonRunning(Session& session, const QString& exchange, const QDateTime& now);
    // The exchange's latest run marked running: who a second start is told of.
    static std::optional<RunRow> latestRunning(Session& session, const QString& exchange);
    // A run as it was logged; nothing for an unknown id.
    static std::optional<RunLog> read(Session& session, qint64 runId);

    // Writes the run's row (`run`'s id drawn here) and returns the id.
    qint64 start(RunRow run);
    // A step's row while it runs.
    void stepStarted(int number, const QString& caption, const QDateTime& started);
    // The step's end; its row is written when it has none yet.
    void stepEnded(const StepRow& row);
    void end(RunStatus status, const QString& stopStep, const QString& message, const QDateTime& ended);

    // What was written, as written.
    const RunLog& log() const { return log_; }

private:
    void refuseInsideTransaction() const;
    Session& session_;
    RunLog log_;
};

// The row of a step of the chain from its record; `number` its place in the run.
StepRow stepRow(int number, const StepRecord& record);

}  // namespace velto::batch
