/*
 * Resets one user's password from the command line, without a log-in. It opens the listed company,
 * runs the repairs for start-up and log-in, reads the password and leaves the reset itself to the
 * user accounts, whose message it prints.
 */
#include "SetPasswordCommand.h"

#include "CommandLine.h"
#include "common/FrameRepairs.h"
#include "shell/ListedCompany.h"
#include "utilities/security/UserAccounts.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <unistd.h>

namespace velto::app {

int runSetPassword(const QStringList& arguments, const QString& applicationFolder) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(parser, arguments, {QStringLiteral("set-password"), QStringLiteral("Set a user's password.")},
                         {{QStringLiteral("list-name"), QStringLiteral("The company's name in the database list."),
                           QStringLiteral("name")},
                          {QStringLiteral("user"), QStringLiteral("The user's id."), QStringLiteral("id")}},
                         {"list-name", "user"}))
        return 2;
    // The prompt and the reset both use this normalised id, so the person sees the id that will be
    // changed.
    const QString userId = normalisedUserId(parser.value(QStringLiteral("user")));
    try {
        Session session;
        shell::connectListedCompany(session, applicationFolder, parser.value(QStringLiteral("list-name")));
        // The log-in's repairs first: the hash column, and passwords of older versions carried over.
        repairForStartUp(session);
        repairForLogIn(session);
        const QString password = readPassword(QStringLiteral("New password of %1: ").arg(userId));
        // The second entry is asked for just on a terminal. With piped input isatty gives 0, the
        // right-hand side is not evaluated, and a single password is read.
        if (::isatty(STDIN_FILENO) && readPassword(QStringLiteral("The same again: ")) != password) {
            err << "The two passwords differ: nothing is changed.\n";
            return 1;
        }
        const utilities::PasswordReset reset = utilities::resetPasswordForInstaller(session, userId, password);
        err << reset.message << '\n';
        // A reset can be declined without an exception; its message is printed either way and the
        // exit code tells the two apart.
        return reset.done ? 0 : 1;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace velto::app
