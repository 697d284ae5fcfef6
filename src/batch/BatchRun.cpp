/*
 * Carries one batch from its lock to its saved report. The calls go prepare, download (optional),
 * chain, finish; each of the first three works only while status_ is still Running, and a failure
 * records its reason through refuse or stop, so later stages return false by themselves. finish is
 * needed on every path, since it closes the log row, writes the report and releases the lock.
 * runUnattended shows the whole sequence for a run nobody watches.
 */
#include "BatchRun.h"

#include "BatchChecks.h"
#include "BatchProposal.h"
#include "BatchReport.h"
#include "accounts/BalanceFile.h"
#include "common/ParameterRow.h"
#include "common/Session.h"
#include "platform/db/DayWorkMemory.h"
#include "platform/db/SessionLock.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace velto::batch {

namespace {

// Cut to whole seconds, so 10:15:30.742 becomes 10:15:30.000 and the times in log_ carry no
// fraction.
QDateTime now() {
    QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

ui::Message critical(const QString& text) { return {QStringLiteral("Message"), text, ui::Icon::Critical}; }

QString notStarted(const QStringList& problems) {
    return QStringLiteral("Batch not started:\n") + problems.join(QLatin1Char('\n'));
}

// The kinds the day's downloads fetch: the imports of the standard chain
// that will read their files.
QList<DownloadKind> downloadKinds(const BatchPlan& p) {
    // An empty list for the customer screen, which works on files already on disk, and for a
    // delete-only run, which imports nothing.
    QList<DownloadKind> kinds;
    if (p.variant != BatchVariant::Standard || p.deleteOnly)
        return kinds;
    const std::pair<StepKind, DownloadKind> imports[] = {{StepKind::Trades, DownloadKind::Trades},
                                                         {StepKind::ClosingPrices, DownloadKind::Closing},
                                                         {StepKind::Positions, DownloadKind::Positions},
                                                         {StepKind::Margins, DownloadKind::Margin}};
    for (const auto& [step, kind] : imports)
        if (!leftOut(step, p))
            kinds << kind;
    return kinds;
}

// Returns a reference into the plan, so that download can put the fetched file's path where the
// import step will look for it.
QString& fileBox(DownloadKind kind, BatchPlan& p) {
    switch (kind) {
    case DownloadKind::Trades:
        return p.tradeFile;
    case DownloadKind::Closing:
        return p.closingFile;
    case DownloadKind::Positions:
        return p.positionFile;
    case DownloadKind::Margin:
        return p.marginFile;
    }
    Q_UNREACHABLE();
}

// Writes each step's row as the chain goes, and tells the caller.
class LoggedProgress : public BatchProgress {
public:
    // `offset` is the number of download rows logged ahead of the chain; it keeps chain steps from
    // taking the same STEP_NO.
    LoggedProgress(BatchProgress& inner, BatchLog& log, int offset, BatchVariant variant)
        : inner_(inner), log_(log), offset_(offset), chain_(chainOf(variant)) {}
    void stepStarted(const BatchStep& step) override {
        // The step's number is its place in the full chain, counting from 1: with 4 downloads, the
        // third step becomes row 7. stepEnded must arrive at the same number through the record,
        // or the running row would stay open and a second one be inserted.
        for (qsizetype i = 0; i < chain_.size(); ++i)
            if (chain_[i].kind == step.kind)
                log_.stepStarted(offset_ + int(i) + 1, step.caption, now());
        inner_.stepStarted(step);
    }
    void stepEnded(const StepRecord& record) override {
        log_.stepEnded(stepRow(offset_ + record.number, record));
        inner_.stepEnded(record);
    }

private:
    BatchProgress& inner_;
    BatchLog& log_;
    int offset_;
    const QList<BatchStep>& chain_;
};

}  // namespace

BatchRun::BatchRun(Session& session, BatchEngines& engines, BatchPlan plan, QString applicationFolder)
    : session_(session),
      engines_(engines),
      plan_(std::move(plan)),
      applicationFolder_(std::move(applicationFolder)),
      log_(session) {}

BatchRun::~BatchRun() = default;

// Writes a finished row of its own, with end equal to start, instead of a running one that would
// have to be closed. It returns false so that prepare can return it directly.
bool BatchRun::refuse(const QString& why) {
    RunRow row = run_;
    row.status = runStatusWord(RunStatus::Refused);
    row.ended = row.started;
    row.message = why;
    log_.start(row);
    status_ = RunStatus::Refused;
    message_ = critical(why);
    return false;
}

// Only records the outcome in memory; the log row is closed with it in finish.
void BatchRun::stop(RunStatus status, const QString& stopStep, const QString& text) {
    status_ = status;
    stopStep_ = stopStep;
    message_ = critical(text);
}

bool BatchRun::prepare() {
    // A run can be prepared once: a second call, or one after a refusal, does nothing.
    if (status_ != RunStatus::Running || runId() != 0)
        return false;
    const QString& exchange = plan_.exchange;
    settings_ = readBatchSettings(session_, exchange);
    if (const auto parameters = ParameterRow::of(session_, exchange, {QStringLiteral("NSETRDID")}))
        tradingMemberId_ = parameters->text(QStringLiteral("NSETRDID"));

    RunRow& run = run_;
    run.exchange = exchange;
    run.batchDate = plan_.date;
    run.variant = plan_.variant == BatchVariant::Customer ? QStringLiteral("customer") : QStringLiteral("standard");
    run.startedBy = startedByWord(plan_.startedBy);
    run.userId = plan_.userId;
    run.machine = QSysInfo::machineHostName();
    run.deleteOnly = plan_.deleteOnly;
    run.started = now();
    run.status = runStatusWord(RunStatus::Running);

    // One batch per company and exchange, held until the run ends or its
    // program does, however it ends.
    lock_ = db::SessionLock::tryTake(session_.db(), QStringLiteral("batch:%1:%2").arg(session_.user, exchange));
    // The other run's row is left alone here, because that run is alive. If it has taken the lock
    // but not yet written its row, no holder is found and the shorter text is used.
    if (!lock_) {
        const auto holder = BatchLog::latestRunning(session_, exchange);
        return refuse(holder ? alreadyRunning(exchange, holder->userId, holder->machine, holder->started)
                             : QStringLiteral("Batch of %1 is already running").arg(exchange));
    }
    // At the menu a user can fill in the files and ticks by hand; an unattended run has only the
    // settings to go by.
    if (plan_.startedBy != StartedBy::Menu && !settings_)
        return refuse(QStringLiteral("%1 has no batch settings: a batch started by the %2 needs them.")
                          .arg(exchange, run.startedBy));
    // Holding the lock, nothing else runs the exchange's batch: a run still
    // marked running died with its program.
    BatchLog::abandonRunning(session_, exchange, run.started);
    // Must follow abandonRunning, which would otherwise mark this new row abandoned. It comes
    // before the plan is checked, so a start that fails those checks is logged too.
    log_.start(run);
    problems_ = problemsBeforeStart(plan_);
    if (!problems_.isEmpty()) {
        stop(RunStatus::Stopped, problemStep(problems_.first()), notStarted(problems_));
        return false;
    }
    return true;
}

bool BatchRun::download(const DownloadWatch& watch) {
    if (status_ != RunStatus::Running || runId() == 0)
        return false;
    DownloadRequest request;
    request.exchange = plan_.exchange;
    request.date = plan_.date;
    request.kinds = downloadKinds(plan_);
    request.settings = settings_;
    request.tradingMemberId = tradingMemberId_;
    request.cancel = watch.cancel;
    request.progress = watch.progress;
    request.unpacked = watch.unpacked;
    const QDateTime started = now();
    // One call fetches all the kinds, so every download row below shares the same start time.
    const DownloadResult result = ExchangeDownloads(request).run();
    notes_ << result.notes;
    if (result.outcome != DownloadResult::Outcome::Skipped) {
        for (const DownloadKind kind : request.kinds) {
            StepRow row;
            row.number = int(downloadRows_.size()) + 1;
            row.step = downloadCaption(kind);
            row.started = started;
            row.ended = now();
            row.file = result.file(kind);
            // A file in the result means that download succeeded, even if a later one failed. Of
            // the rest, the one whose caption the result names gets the message, and the others
            // count as not run. If trades arrive and closing prices fail, the rows read done,
            // failed, not run, not run.
            if (!row.file.isEmpty()) {
                row.status = outcomeWord(Outcome::Done);
                fileBox(kind, plan_) = row.file;
            } else if (row.step == result.caption) {
                row.status = outcomeWord(Outcome::Failed);
                row.message = result.message;
            } else {
                row.status = outcomeWord(Outcome::NotRun);
            }
            downloadRows_ << row;
        }
        // The chain's rows continue after the downloads: with 4 of them the first chain step is
        // number 5.
        chainOffset_ = int(downloadRows_.size());
    }
    if (result.outcome == DownloadResult::Outcome::Cancelled) {
        stop(RunStatus::Cancelled, result.caption, QStringLiteral("Batch cancelled at %1").arg(result.caption));
        return false;
    }
    if (result.outcome == DownloadResult::Outcome::Failed) {
        stop(RunStatus::Stopped, result.caption,
             QStringLiteral("Batch stopped at %1: %2").arg(result.caption, result.message));
        return false;
    }
    // Runs after the fetched paths are in the plan, so the check sees the files the imports will
    // really read.
    return checkFiles();
}

// The flag is set even when files are missing, which spares chain a second check after download
// has made one.
bool BatchRun::checkFiles() {
    filesChecked_ = true;
    problems_ = missingFiles(plan_);
    if (problems_.isEmpty())
        return true;
    stop(RunStatus::Stopped, problemStep(problems_.first()), notStarted(problems_));
    return false;
}

void BatchRun::writeDownloadRows() {
    // The list is emptied before the first write, so the call from finish, after chain has made
    // its own, adds no row twice.
    for (const StepRow& row : std::exchange(downloadRows_, {}))
        log_.stepEnded(row);
}

bool BatchRun::chain(BatchPrompts& prompts, BatchProgress& progress) {
    if (status_ != RunStatus::Running || runId() == 0)
        return false;
    // A run that fetched nothing still reads only files that are there.
    if (!filesChecked_ && !checkFiles())
        return false;
    try {
        // Download rows go in ahead of the chain's, before any step starts. If this throws, no
        // step is run.
        writeDownloadRows();
        LoggedProgress logged(progress, log_, chainOffset_, plan_.variant);
        const db::DayWorkMemory memory(session_.db());
        const BatchResult result = DailyBatch(engines_).run(session_, plan_, prompts, logged);
        status_ = result.completed ? RunStatus::Completed : RunStatus::Stopped;
        stopStep_ = result.stopStep.trimmed();
        message_ = result.message;
        // Done for a stopped run as well, since the steps before the stop may already have posted.
        refreshBalances();
    } catch (const std::exception& e) {
        // The log could not be written: the run stops where it is.
        stop(RunStatus::Stopped, QString(), QString::fromLocal8Bit(e.what()));
    }
    return status_ == RunStatus::Completed;
}

// The dated balance records ("Active Clients Only", the voucher entry's
// balance) follow what the steps posted or cancelled, from the batch date to
// its latest posting date. Older installations refreshed them outside the
// program; a failure here leaves the postings as they are and is reported.
void BatchRun::refreshBalances() {
    // Starts with the batch date alone and widens to each valid posting date: batch date 4 with
    // postings on 5 and 8 gives 4 to 8. A posting date set before the batch date moves the start
    // back.
    QDate first = plan_.date, last = plan_.date;
    for (const QDate& d : {plan_.billPostingDate, plan_.optionPostingDate, plan_.marginPostingDate})
        if (d.isValid()) {
            first = qMin(first, d);
            last = qMax(last, d);
        }
    try {
        accounts::refreshBalanceFile(session_, first, last);
    } catch (const std::exception& e) {
        notes_ << QStringLiteral("The balance records of the day could not be refreshed: %1")
                      .arg(QString::fromLocal8Bit(e.what()));
    }
}

void BatchRun::finish() {
    // Makes a second call harmless: the log row is not closed again and the report file is not
    // rewritten.
    if (!report_.isEmpty())
        return;
    // The caller left without running the chain; without this the row would be closed as
    // "running".
    if (status_ == RunStatus::Running)
        stop(RunStatus::Stopped, QString(), QStringLiteral("The run ended before its chain."));
    QString failure;
    // A refused run's row was written complete by refuse, and a run without an id has no row to
    // close.
    if (status_ != RunStatus::Refused && runId() != 0) {
        try {
            writeDownloadRows();
            log_.end(status_, stopStep_, message_.text, now());
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
    }
    // Built after log_.end so that the report carries the final status, message and end time. A
    // failure to write the log does not stop the report; it is added as its last line.
    report_ = batchReport(log_.log(), plan_.notes + notes_);
    if (!failure.isEmpty())
        report_ += QStringLiteral("The log could not be written: %1\n").arg(failure);
    reportFile_ = batchLogPath(applicationFolder_, plan_.exchange, plan_.date, runId());
    files::makePrivateFolder(QFileInfo(reportFile_).path());
    files::SaveFile file(reportFile_);
    // On failure the path is cleared so that the caller does not point to a file that was not
    // saved; the text itself stays available in report_.
    if (!files::openPrivate(file) || file.write(report_.toUtf8()) < 0 || !file.commit())
        reportFile_.clear();
    // Released last. Were it let go before the row is closed, another start could take the lock
    // and mark this run abandoned.
    lock_.reset();
}

// The whole text must match, down to the two spaces after "Rate". A change of wording where the
// question is asked turns the unattended answer into No.
bool replacesOnReimport(const QString& question) {
    return question == QLatin1String("Rates Already Imported! Want to Reimport?") ||
           question == QLatin1String("RBI Rate  File Already Imported for this Date!");
}

bool UnattendedPrompts::ask(const QString& question) { return replacesOnReimport(question); }

FinishedRun runUnattended(Session& session, BatchEngines& engines, const UnattendedStart& start,
                          BatchProgress& progress) {
    BatchPlan plan = proposeBatchDay(session, start.exchange, start.date, BatchVariant::Standard);
    // Must come before the plan is moved into the run, which works on its own copy.
    untickUnavailable(plan, engines);
    plan.startedBy = start.startedBy;
    plan.userId = start.userId;
    BatchRun run(session, engines, std::move(plan), start.applicationFolder);
    UnattendedPrompts prompts;
    // False when either stage fails, so `started` tells whether the chain was reached, not whether
    // it completed.
    const bool started = run.prepare() && run.download();
    if (started)
        run.chain(prompts, progress);
    run.finish();
    return {run.status(), started, run.runId(), run.message(), run.report(), run.reportFile()};
}

}  // namespace velto::batch
