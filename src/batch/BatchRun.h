#pragma once

#include "BatchLog.h"
#include "BatchSettings.h"
#include "DailyBatch.h"
#include "ExchangeDownloads.h"

#include <atomic>
#include <functional>
#include <memory>

namespace velto::db {
class SessionLock;
}

namespace velto::batch {

// What a download phase reports to the screen as it goes; both callbacks are
// called on the downloading thread.
struct DownloadWatch {
    const std::atomic<bool>* cancel = nullptr;  // set: the run ends cancelled
    std::function<void(DownloadKind kind, transfer::Phase phase, qint64 bytes)> progress;
    std::function<void(DownloadKind kind, const QString& file)> unpacked;
};

// One run of the daily batch for the plan's exchange and date, in the
// phases a screen drives one after another. Each phase returns whether the
// run goes on; once one says no, the later ones do nothing, and finish()
// ends the run all the same.
//   prepare   the session's thread: the lock of the company and exchange, the
//             runs left running marked abandoned, the run's row, the checks
//   download  any thread, no database: the day's files fetched and unpacked
//             (NSE with an FTP host), then every file an import reads checked
//   chain     the session's thread: the day's chain, a log row per step (the
//             files checked first when the run had no download phase)
//   finish    the session's thread: the run's row ended, the report kept in
//             batchlog/ of the application folder, the lock released
class BatchRun {
public:
    BatchRun(Session& session, BatchEngines& engines, BatchPlan plan, QString applicationFolder);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    bool prepare();
    bool download(const DownloadWatch& watch = {});
    bool chain(BatchPrompts& prompts, BatchProgress& progress);
    void finish();

    // The plan as the run uses it: the downloads put their files in.
    const BatchPlan& plan() const { return plan_; }
    RunStatus status() const { return status_; }
    qint64 runId() const { return log_.log().run.runId; }
    // What the end of the run says: "Successfully Completed Process"
    // (information), else why it stopped, was cancelled or refused (critical).
    const ui::Message& message() const { return message_; }
    // Problems found before the first step, each naming its step.
    const QStringList& problems() const { return problems_; }
    // The report (after finish) and the file it was kept in.
    const QString& report() const { return report_; }
    const QString& reportFile() const { return reportFile_; }

private:
    bool refuse(const QString& why);
    void stop(RunStatus status, const QString& stopStep, const QString& text);
    void writeDownloadRows();
    void refreshBalances();
    // Every file an import will read is there; else the run stops.
    bool checkFiles();

    Session& session_;
    BatchEngines& engines_;
    BatchPlan plan_;
    QString applicationFolder_;
    std::unique_ptr<db::SessionLock> lock_;
    std::optional<BatchSettingsRow> settings_;
    QString tradingMemberId_;
    RunRow run_;  // the run's row as it starts
    BatchLog log_;
    RunStatus status_ = RunStatus::Running;
    QString stopStep_;
    ui::Message message_;
    QStringList problems_, notes_;
    QList<StepRow> downloadRows_;  // written back on the session's thread
    int chainOffset_ = 0;          // the downloads' rows come before the chain's
    bool filesChecked_ = false;
    QString report_, reportFile_;
};

// How an unattended run answers: a re-import of the same day replaces it;
// every other question is answered No, which keeps the data.
class UnattendedPrompts : public BatchPrompts {
public:
    bool attended() const override { return false; }
    bool ask(const QString& question) override;
    void tell(const QString&) override {}
};

// The questions an unattended run answers Yes: the day's closing prices and
// reference rates imported again replace what is there.
bool replacesOnReimport(const QString& question);

// The timer's and the command line's start: the standard plan of the day,
// the steps this version cannot run left out, run without a question that
// waits. Needs the exchange's batch settings.
struct UnattendedStart {
    QString exchange;
    QDate date;
    StartedBy startedBy = StartedBy::Timer;
    QString userId;
    QString applicationFolder;
};
struct FinishedRun {
    RunStatus status = RunStatus::Running;
    // False when it stopped before its first step: refused, files missing,
    // the downloads failed or were cancelled.
    bool started = false;
    qint64 runId = 0;
    ui::Message message;
    QString report, reportFile;
};
FinishedRun runUnattended(Session& session, BatchEngines& engines, const UnattendedStart& start,
                          BatchProgress& progress);

}  // namespace velto::batch
