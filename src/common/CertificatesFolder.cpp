/*
 * Resolves the folder against the application folder, not the process's current directory.
 */
#include "CertificatesFolder.h"

#include "platform/settings/SettingsFile.h"

#include <QDir>

namespace velto {

QString certificatesFolder(const QString& applicationFolder) {
    const QDir app(applicationFolder);
    const auto ini = settings::SettingsFile::read(app.filePath(QStringLiteral("velto.ini")));
    // A Folder= that is already absolute comes back as it is.
    return app.absoluteFilePath(
        ini.value(QStringLiteral("Signing"), QStringLiteral("Folder"), QStringLiteral("certificates")));
}

}  // namespace velto
