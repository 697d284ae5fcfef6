/*
 * Starts the program in one of two ways, chosen from the raw arguments before any Qt application
 * object exists. Commands run under QCoreApplication, are dispatched by option name and return
 * their exit code. Otherwise a QApplication is made, dialogs and the report site are set up, the
 * demo company is offered where needed, and the main window runs until the event loop ends. Both
 * ways find the application folder by the same rule and prepare it before using it.
 */
#include "shell/Main.h"
#include "AttachScreens.h"
#include "BatchCommand.h"
#include "CreateCompanyCommand.h"
#include "DailyBatchStart.h"
#include "DemoCompany.h"
#include "FirstRunDialog.h"
#include "FirstStart.h"
#include "ReportSiteSettings.h"
#include "SetBrokeragePasswordCommand.h"
#include "SetFrontOfficePasswordCommand.h"
#include "SetPasswordCommand.h"
#include "SetSigningPassphraseCommand.h"
#include "batch/LogicEngines.h"
#include "common/ErrorReporter.h"
#include "common/screens/Dup_Check.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/Notice.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/files/FileModes.h"
#include "shell/ProgramLooks.h"
#include "shell/Version.h"
#include "upgrade/DeclaredSteps.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// A command is spelled out in three places that have to agree: this text, the test in
// runsWithoutWindow and the dispatch in runWithoutWindow.
const char* const kUsage =
    "Usage: velto [--app-dir <folder>] [--demo]\n"
    "       velto --version\n"
    "       velto --create-company --data-source <source> --owner <OWNER> --company <name>\n"
    "             --admin <USERID> [--admin-name <name>] [--list-name <name>] [--app-dir <folder>]\n"
    "       velto --set-password --list-name <name> --user <USERID> [--app-dir <folder>]\n"
    "       velto --set-brokerage-password --list-name <name> [--app-dir <folder>]\n"
    "       velto --set-clearing-password --list-name <name> [--app-dir <folder>]\n"
    "       velto --set-signing-passphrase --file <name>.p12 [--app-dir <folder>]\n"
    "       velto --set-frontoffice-password [--app-dir <folder>]\n"
    "       velto --batch --list-name <name> --user <USERID> [--exchange <EXCH>] [--date dd-mm-yyyy]\n"
    "             [--app-dir <folder>]\n"
    "\n"
    "Without a command, opens the main window on the companies of <folder>/dblist.dbl\n"
    "(--demo: first creating the demo company there; a folder that lists no company yet\n"
    "offers it). The folder is --app-dir's, else $VELTO_APP_DIR, else ~/velto, for every\n"
    "command. The commands need no display and\n"
    "read passwords from standard input. --set-password is the way in when no\n"
    "administrator can log in; a company without an administrator gets the user as one.\n"
    "--batch runs the day's batch of the exchange unattended and prints its report; it\n"
    "exits 0 when every step is done, 1 when the run stopped, 2 when it could not start.\n";

QString applicationFolder(const QStringList& arguments) { return velto::app::applicationFolderOf(arguments); }

bool asksForHelp(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

bool asksForVersion(const QStringList& arguments) { return arguments.contains(QStringLiteral("--version")); }

// The modes that need no window run on a machine without a display.
bool runsWithoutWindow(const QStringList& arguments) {
    // The options are compared whole and case-sensitively, so "--batch" matches but "--batch=x"
    // does not. A command missing from this list would open the main window instead of running.
    return asksForHelp(arguments) || asksForVersion(arguments) ||
           arguments.contains(QStringLiteral("--create-company")) ||
           arguments.contains(QStringLiteral("--set-password")) ||
           arguments.contains(QStringLiteral("--set-brokerage-password")) ||
           arguments.contains(QStringLiteral("--set-clearing-password")) ||
           arguments.contains(QStringLiteral("--set-signing-passphrase")) ||
           arguments.contains(QStringLiteral("--set-frontoffice-password")) ||
           arguments.contains(QStringLiteral("--batch"));
}

int runWithoutWindow(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velto"));
    const QStringList arguments = QCoreApplication::arguments();
    // Help and version are answered before the folder is worked out or prepared, so they leave the
    // disk alone. Help wins when both are given.
    if (asksForHelp(arguments)) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    if (asksForVersion(arguments)) {
        QTextStream(stdout) << "Velto " << velto::shell::programVersion() << '\n';
        return 0;
    }
    const QString folder = applicationFolder(arguments);
    velto::files::makePrivateFolder(folder);
    // The first match wins: with both --set-password and --batch given, the password command runs.
    if (arguments.contains(QStringLiteral("--set-password")))
        return velto::app::runSetPassword(arguments, folder);
    if (arguments.contains(QStringLiteral("--set-brokerage-password")))
        return velto::app::runSetBrokeragePassword(arguments, folder);
    if (arguments.contains(QStringLiteral("--set-clearing-password")))
        return velto::app::runSetClearingPassword(arguments, folder);
    if (arguments.contains(QStringLiteral("--set-signing-passphrase")))
        return velto::app::runSetSigningPassphrase(arguments, folder);
    if (arguments.contains(QStringLiteral("--set-frontoffice-password")))
        return velto::app::runSetFrontOfficePassword(arguments, folder);
    if (arguments.contains(QStringLiteral("--batch"))) {
        // The engines are built for a batch run alone and live until it returns.
        velto::batch::LogicEngines engines;
        return velto::app::runBatchCommand(arguments, folder, engines);
    }
    // What remains is --create-company, with no test of its own. A command added to
    // runsWithoutWindow but not to the dispatch above would end up here.
    return velto::app::runCreateCompany(arguments, folder);
}

// On first use the demo company is made, its administrator typed by the person installing.
bool ensureDemoCompany(const QString& folder) {
    using namespace velto;
    try {
        if (app::demoCompanyExists(folder))
            return true;
        // Cancelling the dialog gives false without a message, and nothing is made. An exception
        // gives false too, but after an error box.
        app::FirstRunDialog dialog;
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The company is made while the arguments are evaluated, so the message appears after the
        // work is done and shows its answer.
        ui::inform(QStringLiteral("Message"), app::createDemoCompany(folder, dialog.administrator()));
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Error"), QString::fromStdString(e.what()), ui::Icon::Critical);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // QCoreApplication::arguments() needs an application object, and which kind to create depends
    // on the arguments, so they are converted by hand here.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (runsWithoutWindow(raw))
        return runWithoutWindow(argc, argv);

    // From here a display is needed: QApplication cannot start without one, which is why the
    // commands have already returned.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velto"));
    QApplication::setWindowIcon(velto::shell::programIcon());
    const QString folder = applicationFolder(QApplication::arguments());
    velto::files::makePrivateFolder(folder);

    velto::ui::QtDialogs dialogs;
    // The provider is handed over by address, so the object is a local of main and lasts as long
    // as the event loop.
    velto::ui::setDialogProvider(&dialogs);
    velto::ui::setNoticeShower(velto::ui::showNotice);
    // Reading velto.ini can throw, so the site is set inside the guard, and after the dialog
    // provider and the notice shower are in place.
    velto::ui::guard([&] { velto::report::setSite(velto::app::reportSite(folder)); });
    // Remembered folders go to the user's own data folder, not to the application folder.
    velto::ui::setFolderMemory(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                                   .filePath(QStringLiteral("folders.ini")));
    // A demo company asked for by option and not made is a failure, exit code 1. Declining the
    // offer of a first start below is a normal end, exit code 0.
    if (QApplication::arguments().contains(QStringLiteral("--demo")) && !ensureDemoCompany(folder))
        return 1;
    // A first start on a folder that lists no company: what scripts/run
    // offers, or the command that makes a company of one's own.
    if (velto::app::listsNoCompany(folder)) {
        velto::app::FirstStart first(folder);
        // Accepting the first start leads on to the demo company's own dialog; declining either
        // one ends the program before the main window is built.
        if (first.exec() != QDialog::Accepted || !ensureDemoCompany(folder))
            return 0;
    }

    velto::shell::Main main(folder, velto::app::attachedScreens(), velto::upgrade::declaredSteps());
    velto::batch::LogicEngines engines;
    velto::app::installDailyBatch(main, engines);
    // After a duplicate-entry error the user sees the duplicates.
    velto::setDuplicateWindow([&main] {
        velto::Dup_Check window(main.session(), &main);
        window.exec();
    });
    // The dialogs exist before the main window, so its status bar can be handed to them just now,
    // before the event loop starts.
    dialogs.setProgressBar(main.StatusBar1);
    main.showMaximized();
    return app.exec();
}
