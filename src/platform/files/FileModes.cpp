#include "FileModes.h"
#include "SaveFile.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace velto::files {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kAnyone =
    kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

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

bool openPrivate(QFile& file, QIODevice::OpenMode mode, Sharing sharing) {
    const bool shared = sharing == Sharing::AsFolder && sharedByAcl(QFileInfo(file.fileName()).absolutePath());
    // Made with its modes by the call that makes it: the ACL of a shared
    // folder narrows what is asked, so there everyone is asked.
    const QFileDevice::Permissions made = shared ? kAnyone : kOwnerOnly;
    if (auto* saved = dynamic_cast<SaveFile*>(&file))
        return saved->openTemporary(mode, made, shared);
    if (!file.open(mode, made))
        return false;
    struct stat status {};
    if (shared || (::fstat(file.handle(), &status) == 0 && (status.st_mode & 07777) == 0600) ||
        file.setPermissions(kOwnerOnly))
        return true;
    file.close();
    return false;
}

bool keepPrivate(const QString& path) {
    return sharedByAcl(QFileInfo(path).absolutePath()) || QFile::setPermissions(path, kOwnerOnly);
}

}  // namespace velto::files
