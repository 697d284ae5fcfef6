#include "SetBrokeragePasswordCommand.h"

#include "CommandLine.h"
#include "DeclaredSteps.h"
#include "brokerage/BrokeragePassword.h"
#include "shell/ListedCompany.h"
#include "shell/StartUp.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <unistd.h>

namespace velto::app {

int runSetBrokeragePassword(const QStringList& arguments, const QString& applicationFolder) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(
            parser, arguments,
            {QStringLiteral("set-brokerage-password"), QStringLiteral("Set the password of the brokerage master.")},
            {{QStringLiteral("list-name"), QStringLiteral("The company's name in the database list."),
              QStringLiteral("name")}},
            {"list-name"}))
        return 2;
    try {
        Session session;
        shell::connectListedCompany(session, applicationFolder, parser.value(QStringLiteral("list-name")));
        shell::runStartUp(session, declaredSteps());
        const QString password = readPassword(QStringLiteral("New brokerage master password: "));
        if (password.isEmpty()) {
            err << "An empty password is refused: nothing is changed.\n";
            return 1;
        }
        if (::isatty(STDIN_FILENO) && readPassword(QStringLiteral("The same again: ")) != password) {
            err << "The two passwords differ: nothing is changed.\n";
            return 1;
        }
        brokerage::setBrokeragePassword(session, password);
        err << "The brokerage master's password is set.\n";
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace velto::app
