#include "FileModes.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace velto::files {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Whether the site shares `folder` by a default ACL (a POSIX ACL's default
// entries are kept in this extended attribute).
bool sharedByAcl(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    return ::getxattr(name.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}

}  // namespace

bool makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makePrivateFolder(parent))
        return false;
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    // mkdir's mode is narrowed by the mask, never widened: 0700 or less.
    return ::mkdir(name.constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(folder).isDir());
}

bool openPrivate(QFileDevice& file, QIODevice::OpenMode mode) {
    if (!file.open(mode))
        return false;
    // While open, the mode is set on the descriptor: on a QSaveFile's
    // temporary, which takes the file's name on commit.
    if (sharedByAcl(QFileInfo(file.fileName()).absolutePath()) || file.setPermissions(kOwnerOnly))
        return true;
    if (auto* saved = qobject_cast<QSaveFile*>(&file))
        saved->cancelWriting();
    else
        file.close();
    return false;
}

bool keepPrivate(const QString& path) {
    return sharedByAcl(QFileInfo(path).absolutePath()) || QFile::setPermissions(path, kOwnerOnly);
}

}  // namespace velto::files
