#include "CreateCompanyCommand.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/QtDialogs.h"
#include "common/ErrorReporter.h"
#include "shell/DemoCompany.h"
#include "shell/Dup_Check.h"
#include "shell/FirstRunDialog.h"
#include "shell/Main.h"

#include <QApplication>
#include <QDate>
#include <QDir>

namespace {

QString applicationFolder(const QStringList& arguments) {
    const qsizetype i = arguments.indexOf(QStringLiteral("--app-dir"));
    if (i >= 0 && i + 1 < arguments.size())
        return QDir(arguments[i + 1]).absolutePath();
    return QCoreApplication::applicationDirPath();
}

// On first use the demo company is made, its administrator typed by the person installing.
bool ensureDemoCompany(const QString& folder) {
    using namespace velto;
    if (shell::demoCompanyExists(folder))
        return true;
    shell::FirstRunDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    try {
        shell::createDemoCompany(folder, dialog.administrator(), QDate::currentDate());
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Error"), QString::fromStdString(e.what()), ui::Icon::Critical);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velto"));
    const QStringList arguments = QApplication::arguments();
    const QString folder = applicationFolder(arguments);
    QDir().mkpath(folder);
    if (arguments.contains(QStringLiteral("--create-company")))
        return velto::app::runCreateCompany(arguments, folder);

    velto::ui::QtDialogs dialogs;
    velto::ui::setDialogProvider(&dialogs);
    if (arguments.contains(QStringLiteral("--demo")) && !ensureDemoCompany(folder))
        return 1;

    velto::shell::Main main(folder);
    // After a duplicate-entry error the user sees the duplicates.
    velto::setDuplicateWindow([&main] {
        velto::shell::Dup_Check window(main.session(), &main);
        window.exec();
    });
    dialogs.setProgressBar(main.StatusBar1);
    main.showMaximized();
    return app.exec();
}
