#include "SigningFolder.h"

#include "platform/secrets/Secrets.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>

namespace velto::mail {

QString restorePassphrase(const QString& applicationFolder) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    return secrets::reveal(
        ini.value(QStringLiteral("Signing"), QStringLiteral("RestorePassPhrase"), QStringLiteral("TRAVOK")),
        QStringLiteral("velto.ini:Signing/RestorePassPhrase"));
}

}  // namespace velto::mail
