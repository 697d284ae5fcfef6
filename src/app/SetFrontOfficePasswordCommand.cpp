/*
 * Sets the initial front-office password for the whole installation: no company is named and no
 * database session is opened, just the application folder is handed on. It ends with 2 for a
 * command line that was not accepted, 1 without a password or on an exception, and 0 once set.
 */
#include "SetFrontOfficePasswordCommand.h"

#include "CommandLine.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace velto::app {

int runSetFrontOfficePassword(const QStringList& arguments, const QString& applicationFolder) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(parser, arguments,
                         {QStringLiteral("set-frontoffice-password"),
                          QStringLiteral("Set the initial password of new front-office log-ins.")},
                         {}, {}))
        return 2;
    try {
        const std::optional<QString> password = readNewPassword(QStringLiteral("Initial front-office password: "));
        if (!password)
            return 1;
        utilities::frontoffice::setInitialPassword(applicationFolder, *password);
        err << "The initial front-office password is set.\n";
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace velto::app
