/*
 * Runs the two commands that set a screen's password, brokerage master and clearing-charge slab
 * master, through one shared routine. The routine reads the options, connects to the listed
 * company, runs its start-up, asks for the password and hands it to the setter it was given. Exit
 * code 2 means the command line was not accepted, 1 that nothing was confirmed as stored, 0 that
 * the password is set.
 */
#include "SetBrokeragePasswordCommand.h"

#include "CommandLine.h"
#include "billing/clearing/ClearingSlabs.h"
#include "brokerage/BrokeragePassword.h"
#include "shell/ListedCompany.h"
#include "shell/StartUp.h"
#include "upgrade/DeclaredSteps.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace velto::app {

namespace {

// A screen's password: `option` names the command, `screen` the screen it
// guards ("brokerage master"), `set` stores it.
int runSetScreenPassword(const QStringList& arguments, const QString& applicationFolder, const QString& option,
                         const QString& screen, void (*set)(const Session&, const QString&)) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(parser, arguments, {option, QStringLiteral("Set the password of the %1.").arg(screen)},
                         {{QStringLiteral("list-name"), QStringLiteral("The company's name in the database list."),
                           QStringLiteral("name")}},
                         {"list-name"}))
        return 2;
    try {
        Session session;
        shell::connectListedCompany(session, applicationFolder, parser.value(QStringLiteral("list-name")));
        // Start-up with the declared steps comes before the prompt, so a company that cannot be
        // opened or brought up to date ends the command before a password is typed.
        shell::runStartUp(session, upgrade::declaredSteps());
        const std::optional<QString> password = readNewPassword(QStringLiteral("New %1 password: ").arg(screen));
        // No password means nothing is stored; the setter is not called.
        if (!password)
            return 1;
        set(session, *password);
        // Success is reported on stderr too, so this routine writes nothing of its own to standard
        // output.
        err << "The " << screen << "'s password is set.\n";
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int runSetBrokeragePassword(const QStringList& arguments, const QString& applicationFolder) {
    return runSetScreenPassword(arguments, applicationFolder, QStringLiteral("set-brokerage-password"),
                                QStringLiteral("brokerage master"), brokerage::setBrokeragePassword);
}

int runSetClearingPassword(const QStringList& arguments, const QString& applicationFolder) {
    return runSetScreenPassword(arguments, applicationFolder, QStringLiteral("set-clearing-password"),
                                QStringLiteral("clearing-charge slab master"), billing::clearing::setClearingPassword);
}

}  // namespace velto::app
