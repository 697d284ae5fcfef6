/*
 * Stores the pass phrase of one signing identity, named by its file in the certificates folder.
 * The mail code does the check and the storing, and answers with a reason when it refuses; this
 * command turns that answer into a message and an exit code.
 */
#include "SetSigningPassphraseCommand.h"

#include "CommandLine.h"
#include "mail/SigningFolder.h"
#include "platform/mail/Signing.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace velto::app {

int runSetSigningPassphrase(const QStringList& arguments, const QString& applicationFolder) {
    QTextStream err(stderr);
    QCommandLineParser parser;
    if (!readCommandLine(
            parser, arguments,
            {QStringLiteral("set-signing-passphrase"), QStringLiteral("Store the pass phrase of a signing identity.")},
            {{QStringLiteral("file"), QStringLiteral("The PKCS#12 file in the certificates folder."),
              QStringLiteral("name")}},
            {"file"}))
        return 2;
    try {
        const QString folder = mail::certificatesFolder(applicationFolder);
        const QString passphrase = readPassword(QStringLiteral("Pass phrase of the signing identity: "));
        // An empty answer means the pass phrase was stored. A reason is printed and ends with 1,
        // as an exception does, while 2 is kept for a command line that was not accepted.
        if (const QString why = mail::setIdentityPassphrase(folder, parser.value(QStringLiteral("file")), passphrase);
            !why.isEmpty()) {
            err << why << '\n';
            return 1;
        }
        err << "The pass phrase is stored.\n";
        return 0;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace velto::app
