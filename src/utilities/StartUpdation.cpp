#include "StartUpdation.h"

#include "common/ApplicationRights.h"
#include "common/AuditLog.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "schema/StepEngine.h"

namespace velto::utilities {

namespace {
// As many failures as a message box shows whole on a screen.
constexpr size_t kListedFailures = 25;

// Earlier versions had the program's own account make the builder's roles:
// a site upgraded since keeps the right (and what the account granted
// itself with it) until the administrative account takes it away.
QString takeApplicationRights(db::Connection& application, const AdministrativeLogOn& administrative) {
    const db::RightsBeyondLogOn held = db::rightsBeyondLogOn(application);
    if (!held.any())
        return {};
    try {
        const std::unique_ptr<db::Connection> admin = administrative ? administrative() : nullptr;
        if (!admin)
            return rightsBeyondLogOnWarning(held);
        return rightsTakenNote(db::takeRightsBeyondLogOn(*admin, held.role));
    } catch (const std::exception& e) {
        return QStringLiteral("%1 could not be taken from the database account %2: %3\n%4")
            .arg(held.names(), held.role, db::errorDescription(e), rightsBeyondLogOnWarning(held));
    }
}

}  // namespace

void runStartUpdation(Session& session, const QList<schema::Routine>& routines,
                      const AdministrativeLogOn& administrative) {
    ui::BusyPointer busy;
    schema::Context ctx(session.db(), session.user, session.vars.accUser);
    schema::UpgradeReport report;
    try {
        report = schema::run(ctx, routines, [](const QString& text) {
            ui::messageBox(QStringLiteral("Message"), text, ui::Icon::Information);
        });
    } catch (const schema::UpgradeRunning& running) {
        busy.release();
        ui::inform(QStringLiteral("Validate"), QString::fromUtf8(running.what()));
        return;
    }
    SetupAuditLog(session);
    const QString rights = takeApplicationRights(session.db(), administrative);
    const QString logOn =
        provideQueryLogOn(session.db(), session.user, administrative, queryTimeLimit(session.applicationFolder)).note;
    busy.release();
    // Steps held back by a table the company does not have are named, so
    // that nobody takes them for applied; so are rows a step removed.
    QString details = report.skipped.empty()
                          ? QString()
                          : QStringLiteral("\n\nNot applied, for want of their tables:\n") + report.skippedSummary();
    if (!report.notes.isEmpty())
        details += QStringLiteral("\n\n") + report.notes.join(QLatin1Char('\n'));
    for (const QString& note : {rights, logOn})
        if (!note.isEmpty())
            details += QStringLiteral("\n\n") + note;
    if (report.succeeded())
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Updations Completed Successfully") + details);
    else
        ui::messageBox(QStringLiteral("Validate"),
                       QStringLiteral("Updations Completed With Errors. These steps failed and will be tried "
                                      "again by the next Start Updation:\n\n%1%2")
                           .arg(report.failureSummary(kListedFailures), details),
                       ui::Icon::Warning);
}

}  // namespace velto::utilities
