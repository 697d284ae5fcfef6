#include "SigningFolder.h"

#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>

namespace velto::mail {

QString restorePassphrase(const QString& applicationFolder) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    const secrets::places::Setting& setting = secrets::places::kRestorePassPhrase;
    return secrets::reveal(
        ini.value(QLatin1String(setting.section), QLatin1String(setting.key), QStringLiteral("TRAVOK")),
        setting.place());
}

}  // namespace velto::mail
