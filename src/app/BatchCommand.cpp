/*
 * Runs the daily batch from a command line with no window. The arguments are read first, then the
 * company is connected and its start-up steps run, then the user, exchange and date are settled,
 * and only then does the batch start. Start-up repairs and the run's report go to stdout;
 * progress, warnings and errors go to stderr. The exit code is 0 for a completed run, 1 for one
 * that started but did not complete, and 2 when an argument, a check or an exception stopped it.
 */
#include "BatchCommand.h"

#include "CommandLine.h"
#include "batch/BatchRun.h"
#include "common/AuditLog.h"
#include "common/MenuRights.h"
#include "common/UserId.h"
#include "shell/ListedCompany.h"
#include "shell/StartUp.h"
#include "upgrade/DeclaredSteps.h"

#include <QCommandLineParser>
#include <QSysInfo>
#include <QTextStream>

namespace velto::app {

namespace {

constexpr int kCouldNotStart = 2;
const QString kRight = QStringLiteral("Batch Processing");
// Where the main menu holds the item: a row without its menu id must not
// leave it open under a locked top menu.
const QString kRightsTopMenu = QStringLiteral("&Process");

// Writes each step's caption as it starts, for whoever watches the job.
class ConsoleProgress : public batch::BatchProgress {
public:
    // Written to stderr to keep the report on stdout apart, and flushed by endl so the caption
    // shows while the step is still running.
    void stepStarted(const batch::BatchStep& step) override {
        QTextStream(stderr) << step.caption.trimmed() << Qt::endl;
    }
};

// The user's id as stored, when the user exists and may run the batch;
// else nothing, and `why`.
std::optional<QString> batchUser(const Session& s, const QString& userId, QString& why) {
    // Only the stored side is upper-cased in the query, so userId must arrive in upper case to
    // match; the caller passes it through normalisedUserId first.
    const auto user = s.db().queryRow(
        QStringLiteral("SELECT USERID, RECORDID1 FROM %1 WHERE UPPER(USERID) = ?").arg(s.table(tables::USERFILE)),
        {userId});
    if (!user) {
        why = QStringLiteral("There is no user %1.").arg(userId);
        return std::nullopt;
    }
    // A null level counts as "01". The level only selects the default rights given to
    // readMenuRights.
    const QString level = user->isNull(1) ? QStringLiteral("01") : user->text(1);
    // A user without the rows has what his next log-in would give him.
    if (readMenuRights(s, userId, defaultRights(level)).isLocked(kRight, kRightsTopMenu)) {
        why = QStringLiteral("%1 has no right to \"%2\".").arg(userId, kRight);
        return std::nullopt;
    }
    // Handed back in upper case however the row spells it, and this is the form the session and
    // the run are given.
    return user->text(0).toUpper();
}

}  // namespace

int runBatchCommand(const QStringList& arguments, const QString& applicationFolder, batch::BatchEngines& engines) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(
            parser, arguments, {QStringLiteral("batch"), QStringLiteral("Run the daily batch.")},
            {{{QStringLiteral("list-name"), QStringLiteral("company")},
              QStringLiteral("The company's name in the database list."),
              QStringLiteral("name")},
             {QStringLiteral("user"), QStringLiteral("The user the run is logged for."), QStringLiteral("id")},
             {QStringLiteral("exchange"), QStringLiteral("The exchange (the company's default)."),
              QStringLiteral("code")},
             {QStringLiteral("date"), QStringLiteral("The trade date, dd-mm-yyyy (the server's date)."),
              QStringLiteral("date")}},
            {"list-name", "user"}))
        return kCouldNotStart;
    // An invalid date means that none was given, and is replaced by the server's date further
    // down. A given date must match the pattern exactly: 05-04-2024 is 5 April, while 31-02-2024
    // is refused, before any connection is made.
    QDate date;
    if (parser.isSet(QStringLiteral("date"))) {
        date = QDate::fromString(parser.value(QStringLiteral("date")), QStringLiteral("dd-MM-yyyy"));
        if (!date.isValid()) {
            err << "--date takes a date as dd-mm-yyyy.\n";
            return kCouldNotStart;
        }
    }
    const QString userId = normalisedUserId(parser.value(QStringLiteral("user")));
    Session session;
    try {
        shell::connectListedCompany(session, applicationFolder, parser.value(QStringLiteral("list-name")));
        // Start-up comes before the user check because that check reads tables through the session
        // connected here. Its repairs and warnings are printed even if the user is then refused.
        const shell::CompanyContext company = shell::runStartUp(session, upgrade::declaredSteps());
        for (const QString& repair : company.repairs)
            QTextStream(stdout) << repair << '\n';
        for (const QString& warning : company.warnings)
            err << warning << '\n';
        QString why;
        const auto user = batchUser(session, userId, why);
        if (!user) {
            err << why << '\n';
            return kCouldNotStart;
        }
        // Set before the context calls, which copy the id from here, and before the run, so that
        // changes made by the batch carry the right user.
        session.vars.loginUserId = *user;
        // The journals of what the batch changes name its user and machine.
        SetSessionContext(session, QLatin1String(kContextUser), session.vars.loginUserId);
        SetSessionContext(session, QLatin1String(kContextMachine), QSysInfo::machineHostName());
        SetSessionContext(session, QLatin1String(kContextProgram), QLatin1String(kProgramName));

        // An option left out and one given an empty value look the same here, and both mean the
        // company's default. The default has to pass the same membership test as a typed code.
        const QString exchange = parser.value(QStringLiteral("exchange")).isEmpty()
                                     ? company.defaultExchange
                                     : parser.value(QStringLiteral("exchange"));
        if (!company.exchanges.contains(exchange)) {
            err << QStringLiteral("The company has no exchange \"%1\".\n").arg(exchange);
            return kCouldNotStart;
        }
        // The database server's date is used, so the trade date does not depend on the clock of
        // the machine that runs the command.
        if (!date.isValid())
            date = session.db().serverDate();
        ConsoleProgress progress;
        const batch::FinishedRun run = batch::runUnattended(
            session, engines,
            {exchange, date, batch::StartedBy::CommandLine, session.vars.loginUserId, applicationFolder}, progress);
        QTextStream(stdout) << run.report;
        if (!run.reportFile.isEmpty())
            err << "The report is kept in " << run.reportFile << '\n';
        // Tested after the report is printed, so a run that was turned away still shows its reason
        // if the report holds one, and returns 2 rather than 1.
        if (!run.started)
            return kCouldNotStart;
        return run.status == batch::RunStatus::Completed ? 0 : 1;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return kCouldNotStart;
    }
}

}  // namespace velto::app
