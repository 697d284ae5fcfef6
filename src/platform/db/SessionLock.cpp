#include "SessionLock.h"

#include "Connection.h"
#include "Dialect.h"
#include "platform/files/FileModes.h"

#include <QFile>
#include <QMutex>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace velto::db {

namespace {

// A server lets a session take its own lock again: the locks this program
// holds are refused here before the server is asked.
QMutex heldMutex;
std::set<std::pair<const Connection*, QString>>& held() {
    static std::set<std::pair<const Connection*, QString>> locks;
    return locks;
}

// flock, not fcntl: its lock belongs to the open file, so a second
// connection of the same program is refused as another program is. The
// file is its user's alone, as the company's files beside it are.
int lockFile(const QString& path) {
    QFile file(path);
    const int descriptor =
        files::openPrivate(file, QIODevice::ReadWrite) ? ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0) : -1;
    if (descriptor < 0)
        throw DbError(ora::Other, QStringLiteral("The lock file \"%1\" cannot be opened.").arg(path));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

SessionLock::SessionLock(Connection& connection, QString name, int descriptor)
    : connection_(connection), name_(std::move(name)), descriptor_(descriptor) {}

std::unique_ptr<SessionLock> SessionLock::tryTake(Connection& connection, const QString& name) {
    // Claimed here first, then asked of the server without the mutex: a
    // server may take a few seconds to answer for a holder that has just died.
    {
        QMutexLocker guard(&heldMutex);
        if (!held().insert({&connection, name}).second)
            return nullptr;
    }
    const auto unclaim = [&] {
        QMutexLocker guard(&heldMutex);
        held().erase({&connection, name});
    };
    int descriptor = -1;
    try {
        if (connection.engine() == Engine::Sqlite) {
            // Percent-encoded, the name can hold no path of its own.
            descriptor = lockFile(
                QStringLiteral("%1/%2.lock")
                    .arg(connection.dataSource().folder, QString::fromLatin1(name.toUtf8().toPercentEncoding())));
            if (descriptor < 0) {
                unclaim();
                return nullptr;
            }
        } else if (!connection.dialect().tryRunLock(connection, name)) {
            unclaim();
            return nullptr;
        }
    } catch (...) {
        unclaim();
        throw;
    }
    return std::unique_ptr<SessionLock>(new SessionLock(connection, name, descriptor));
}

SessionLock::~SessionLock() {
    QMutexLocker guard(&heldMutex);
    held().erase({&connection_, name_});
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        return;
    }
    try {
        if (connection_.isOpen())
            connection_.dialect().releaseRunLock(connection_, name_);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a failed connection holds no lock
        // A connection that fails here has lost its session, and its locks with it.
    }
}

}  // namespace velto::db
