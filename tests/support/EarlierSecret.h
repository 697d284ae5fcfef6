#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace velto::test {

// A site's key and a password an older version protected with it in the
// earlier form, before a value was bound to the place it is kept in.
inline const QString kEarlierSecret = QStringLiteral("Old Pass\u20B9");
inline const QString kEarlierForm = QStringLiteral("ENC1:ZGVmZ2hpamtsbW5vB3e6RimIJe3c4ObINhnBLr52bpylf8hwYpVs");

// Writes that site's key file at `path`, readable by its owner only.
inline void writeEarlierSiteKey(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile key(path);
    if (key.open(QIODevice::WriteOnly))
        key.write("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\n");
    key.close();
    key.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// That site's key for the life of the object, where protected values look for it.
class EarlierSiteKey {
public:
    EarlierSiteKey() {
        writeEarlierSiteKey(path());
        qputenv("VELTO_SITE_KEY", path().toLocal8Bit());
    }
    ~EarlierSiteKey() { qunsetenv("VELTO_SITE_KEY"); }
    EarlierSiteKey(const EarlierSiteKey&) = delete;
    EarlierSiteKey& operator=(const EarlierSiteKey&) = delete;
    QString path() const { return folder_.filePath(QStringLiteral("site.key")); }

private:
    QTemporaryDir folder_;
};

}  // namespace velto::test
