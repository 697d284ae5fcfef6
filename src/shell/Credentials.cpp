#include "Credentials.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>
#include <sys/stat.h>

namespace velto::shell {

namespace {
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
const QString kUsers = QStringLiteral("users");
const QString kPasswords = QStringLiteral("passwords");
}  // namespace

QString Credentials::defaultPath() {
    const QString fromEnvironment = qEnvironmentVariable("VELTO_CREDENTIALS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("velto/credentials.ini"));
}

Credentials Credentials::load(const QString& path) {
    Credentials credentials;
    QFile file(path);
    if (!file.exists())
        return credentials;
    if (file.permissions() & kOthers)
        throw std::runtime_error(QStringLiteral("The credentials file %1 can be read or changed by other users. "
                                                "Allow its owner only (chmod 600 %1).")
                                     .arg(path)
                                     .toStdString());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("The credentials file %1 cannot be read: %2").arg(path, file.errorString()).toStdString());
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    for (const auto* group : {&kUsers, &kPasswords}) {
        settings.beginGroup(*group);
        auto& target = group == &kUsers ? credentials.users_ : credentials.passwords_;
        for (const QString& key : settings.childKeys())
            target.insert(key.toUpper(), settings.value(key).toString());
        settings.endGroup();
    }
    return credentials;
}

void Credentials::save(const QString& path) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Every file the settings writer makes (its temporary file included) is
    // private from the moment it exists.
    struct PrivateFiles {
        mode_t previous = ::umask(077);
        ~PrivateFiles() { ::umask(previous); }
    } privateFiles;
    QSettings settings(path, QSettings::IniFormat);
    settings.clear();
    for (auto it = users_.begin(); it != users_.end(); ++it)
        settings.setValue(kUsers + QLatin1Char('/') + it.key(), it.value());
    for (auto it = passwords_.begin(); it != passwords_.end(); ++it)
        settings.setValue(kPasswords + QLatin1Char('/') + it.key(), it.value());
    settings.sync();
    if (!QFile::exists(path))
        QFile(path).open(QIODevice::WriteOnly);  // no accounts at all: an empty file, still private
    if (settings.status() != QSettings::NoError || !QFile::exists(path))
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

CredentialSet credentialSet(const Credentials& credentials, int attempt) {
    switch (attempt) {
    case 1:
        return {credentials.GetDbUser(QStringLiteral("USER2")), credentials.GetDbPwd(QStringLiteral("PUSER21"))};
    case 2:
        return {credentials.GetDbUser(QStringLiteral("USER2")), credentials.GetDbPwd(QStringLiteral("PUSER2"))};
    case 3:
        return {credentials.GetDbUser(QStringLiteral("USER3")), credentials.GetDbPwd(QStringLiteral("PUSER3"))};
    default:
        return {};
    }
}

}  // namespace velto::shell
