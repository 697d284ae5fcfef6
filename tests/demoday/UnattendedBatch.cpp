/*
 * Saves NSE's batch settings and runs the daily batch with nobody to answer, for tests to inspect
 * how it ended. One runner drives the stages of a given plan itself, the other hands a day to the
 * batch's own unattended entry point.
 */
#include "UnattendedBatch.h"

#include "FtpPeer.h"
#include "batch/BatchSettings.h"
#include "batch/LogicEngines.h"
#include "demo/DemoDay.h"

namespace velto::test {

namespace {

class Quiet : public batch::BatchProgress {
public:
    void stepStarted(const batch::BatchStep&) override {}
};

}  // namespace

void settleBatch(Session& s, const QString& root, const QString& ftpHost) {
    batch::BatchSettingsRow row;
    row.exchange = QStringLiteral("NSE");
    row.path = root;
    row.memberId = demo::DemoDay::kMember;
    row.ftpHost = ftpHost;
    row.ftpUser = ftpHost.isEmpty() ? QString() : FtpPeer::user();
    // Without an FTP host neither user nor password is handed over.
    const QString refusal = batch::saveBatchSettings(
        s, row, ftpHost.isEmpty() ? std::nullopt : std::optional<QString>(FtpPeer::password()));
    if (!refusal.isEmpty())
        throw std::runtime_error("set-up: the batch settings were refused: " + refusal.toStdString());
}

Ran runUnattended(Session& s, const batch::BatchPlan& p, const QString& work) {
    batch::LogicEngines engines(work);
    batch::UnattendedPrompts nobody;
    Quiet quiet;
    batch::BatchRun run(s, engines, p, s.applicationFolder);
    // Each stage starts only if the one before succeeded; finish runs in either case, before the
    // status and report are read.
    if (run.prepare() && run.download())
        run.chain(nobody, quiet);
    run.finish();
    return {run.status(), run.message().text, run.report(), run.plan()};
}

batch::FinishedRun runAsTheCommand(Session& s, const QDate& day) {
    batch::LogicEngines engines;
    Quiet quiet;
    return batch::runUnattended(
        s, engines,
        {QStringLiteral("NSE"), day, batch::StartedBy::CommandLine, s.vars.loginUserId, s.applicationFolder}, quiet);
}

}  // namespace velto::test
