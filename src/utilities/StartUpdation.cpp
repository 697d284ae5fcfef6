#include "StartUpdation.h"

#include "common/AuditLog.h"
#include "platform/dialogs/Dialogs.h"
#include "schema/StepEngine.h"

namespace velto::utilities {

namespace {
// As many failures as a message box shows whole on a screen.
constexpr size_t kListedFailures = 25;
}  // namespace

void runStartUpdation(Session& session, const QList<schema::Routine>& routines) {
    ui::BusyPointer busy;
    schema::Context ctx(session.db(), session.user, session.vars.accUser);
    const schema::UpgradeReport report = schema::run(ctx, routines, [](const QString& text) {
        ui::messageBox(QStringLiteral("Message"), text, ui::Icon::Information);
    });
    SetupAuditLog(session);
    busy.release();
    if (report.succeeded())
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Updations Completed Successfully"));
    else
        ui::messageBox(QStringLiteral("Validate"),
                       QStringLiteral("Updations Completed With Errors. These steps failed and will be tried "
                                      "again by the next Start Updation:\n\n%1")
                           .arg(report.failureSummary(kListedFailures)),
                       ui::Icon::Warning);
}

}  // namespace velto::utilities
