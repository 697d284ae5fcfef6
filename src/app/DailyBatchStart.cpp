/*
 * Connects the main window's batch timer to the unattended run, passing step captions to the
 * status line and the result to the log and a notice.
 */
#include "DailyBatchStart.h"

#include "batch/BatchRun.h"
#include "platform/dialogs/Notice.h"
#include "shell/Main.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDailyBatch, "velto.batch")

namespace velto::app {

namespace {

// The running step's caption in the main window's status line.
class StatusLineProgress : public batch::BatchProgress {
public:
    void stepStarted(const batch::BatchStep& step) override { ui::dialogs().progress(step.caption.trimmed()); }
};

}  // namespace

void installDailyBatch(shell::Main& main, batch::BatchEngines& engines) {
    // Exchange, date and user are read from the session when the handler runs, not at
    // installation. Both references are kept, so main and engines must still exist then.
    main.setDailyBatch([&main, &engines](Session& s) {
        StatusLineProgress progress;
        const batch::FinishedRun run =
            batch::runUnattended(s, engines,
                                 {s.currentExchange, s.db().serverDate(), batch::StartedBy::Timer, s.vars.loginUserId,
                                  main.applicationFolder()},
                                 progress);
        ui::dialogs().progress(QString());
        // Without noquote the report's line ends would be logged as escapes.
        qCInfo(lcDailyBatch).noquote() << run.report;
        ui::notice(run.message, &main);
    });
}

}  // namespace velto::app
