/*
 * Builds the report site from the installation folder, velto.ini and the user's standard folders:
 * print commands belong to the installation, while the print work folder and proposed exports
 * belong to the user.
 */
#include "ReportSiteSettings.h"

#include "platform/settings/SettingsFile.h"

#include <QDir>
#include <QStandardPaths>

namespace velto::app {

report::Site reportSite(const QString& applicationFolder) {
    const QDir folder(applicationFolder);
    const auto ini = settings::SettingsFile::read(folder.filePath(QStringLiteral("velto.ini")));
    // A relative command is resolved against the installation folder below, so "tools/p.bat"
    // becomes that folder's tools/p.bat; an absolute path stays as it is.
    const QString command = ini.value(QStringLiteral("Print"), QStringLiteral("Command"), QStringLiteral("print.bat"));
    const QString vouchers =
        ini.value(QStringLiteral("Print"), QStringLiteral("VoucherCommand"), QStringLiteral("printvou.bat"));
    // A site that names no print command of its own, and keeps no print.bat,
    // prints on the machine's print queue.
    const QString queue = ini.contains(QStringLiteral("Print"), QStringLiteral("Command"))
                              ? QString()
                              : QStandardPaths::findExecutable(QStringLiteral("lp"));
    // The values are matched to the site's members by position, so their order must follow its
    // declaration. The queue is empty when velto.ini names a command or when no "lp" is found on
    // the path.
    return {
        applicationFolder,
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("print")),
        folder.absoluteFilePath(command),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Velto")),
        folder.absoluteFilePath(vouchers),
        queue};
}

}  // namespace velto::app
