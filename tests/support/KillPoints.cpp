/*
 * Reruns the test program as a child process and can make it kill itself at a chosen point, so
 * that a test sees what an abrupt end leaves behind. In the parent, startChild() passes the body's
 * name, the kill point and the arguments through environment variables; in the child,
 * runChildBody() reads them, registers the SQLite shim and runs the body. Explicit killPoint()
 * calls and, once countSqliteWrites() has been called, SQLite's file changes share one counter.
 * runKilledAt() and runChild() then read the outcome from the child's exit status.
 */
#include "KillPoints.h"

#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <exception>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace velto::test {

namespace {

const char* const kChildVariable = "VELTO_TEST_CHILD";
const char* const kKillAtVariable = "VELTO_TEST_KILL_AT";
const QString kArgumentPrefix = QStringLiteral("VELTO_TEST_ARG_");

// A function-local static is built on first use, so ChildBody objects at namespace scope can
// register before main whatever the order of initialization between source files.
std::map<std::string, void (*)()>& bodies() {
    static std::map<std::string, void (*)()> registered;
    return registered;
}

// Zero matches no point, because `passed` is raised before it is compared; runChild() passes zero
// to let a body run to its end.
int killAt = 0;
int passed = 0;
bool countingWrites = false;

void writePoint() {
    if (countingWrites)
        killPoint();
}

// ---- SQLite's file operations as kill points -------------------------------
// A shim over the default VFS: every file it opens forwards to the real one,
// and writes, syncs, truncates and deletes pass a point first.

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs countingVfs;

// SQLite allocates one block for an open file: this struct, then the real VFS's own file object,
// which `real` points at. `base` must stay first, as SQLite's sqlite3_file pointer is cast to this
// struct.
struct CountingFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<CountingFile*>(f)->real; }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
// A kill here leaves the earlier writes in the file and this one wholly absent.
int fileWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    writePoint();
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    writePoint();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags) {
    writePoint();
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); }
int fileUnlock(sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); }
int fileReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }

// Memory-mapped reads are left off, so that every change goes through xWrite.
const sqlite3_io_methods countingMethods = {
    2,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileReserved,
    fileControl,
    fileSectorSize,
    fileCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<CountingFile*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = realVfs->xOpen(realVfs, name, f->real, flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set even when the open failed, so a null
    // left by the real VFS is passed on as null.
    file->pMethods = f->real->pMethods ? &countingMethods : nullptr;
    return rc;
}

// In SQLite's delete journal mode, removing the rollback journal is what commits; a kill just
// before it leaves a journal that the next open rolls back.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    writePoint();
    return realVfs->xDelete(realVfs, name, syncDir);
}

}  // namespace

ChildBody::ChildBody(const char* name, void (*body)()) { bodies()[name] = body; }

QString childArgument(const char* name) {
    return qEnvironmentVariable(qPrintable(kArgumentPrefix + QString::fromLatin1(name).toUpper()));
}

// With `killAt` 3, points 1 and 2 return and the third does not: SIGKILL runs no destructors, exit
// handlers or buffer flushes.
void killPoint() {
    if (++passed == killAt)
        ::kill(::getpid(), SIGKILL);
}

void countSqliteWrites() { countingWrites = true; }

namespace {

// Every file SQLite opens in a child goes through the shim, counted or not.
void installCountingVfs() {
    realVfs = sqlite3_vfs_find(nullptr);
    // The copy keeps the real VFS's other methods and its pAppData, so calls not replaced below
    // still work.
    countingVfs = *realVfs;
    countingVfs.zName = "velto-kill-points";
    // Room for both parts of the block that vfsOpen() lays out.
    countingVfs.szOsFile = int(sizeof(CountingFile)) + realVfs->szOsFile;
    countingVfs.xOpen = vfsOpen;
    countingVfs.xDelete = vfsDelete;
    countingVfs.pNext = nullptr;
    // Registering it as the default catches connections that name no VFS, so this must come before
    // the body opens its first one.
    sqlite3_vfs_register(&countingVfs, 1);
}

}  // namespace

int runChildBody() {
    const QByteArray name = qgetenv(kChildVariable);
    if (name.isEmpty())
        return -1;
    const auto it = bodies().find(name.toStdString());
    if (it == bodies().end()) {
        std::fprintf(stderr, "no child body %s\n", name.constData());
        return 2;
    }
    killAt = qEnvironmentVariableIntValue(kKillAtVariable);
    installCountingVfs();
    try {
        it->second();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    return 0;
}

namespace {

// Starts this program as the child body `name`, by `under` where it is given.
void startChild(QProcess& child, const char* name, int killAtPoint, const QMap<QString, QString>& arguments,
                const QStringList& under = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QString::fromLatin1(name));
    environment.insert(QString::fromLatin1(kKillAtVariable), QString::number(killAtPoint));
    // Keys are upper-cased here and in childArgument(), so "folder" travels as
    // VELTO_TEST_ARG_FOLDER and is found in either case.
    for (auto it = arguments.begin(); it != arguments.end(); ++it)
        environment.insert(kArgumentPrefix + it.key().toUpper(), it.value());
    child.setProcessEnvironment(environment);
    // The wrapper's own arguments come before the program: an `under` of {"unshare", "-r"} runs
    // `unshare -r <program>`.
    if (under.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), {});
    else
        child.start(under.first(), under.mid(1) << QCoreApplication::applicationFilePath());
}

}  // namespace

ChildEnd runChild(const char* name, const QMap<QString, QString>& arguments, const QStringList& under) {
    QProcess child;
    startChild(child, name, 0, arguments, under);
    ChildEnd end;
    if (!child.waitForFinished(120000)) {
        child.kill();
        ADD_FAILURE() << name << " did not end";
    } else if (child.exitStatus() == QProcess::NormalExit) {
        end.exitCode = child.exitCode();
    }
    end.output = QString::fromUtf8(child.readAllStandardOutput());
    end.errors = QString::fromUtf8(child.readAllStandardError());
    return end;
}

void waitForOtherSessions(db::Connection& c) {
    if (c.engine() != db::Engine::Postgres)
        return;
    for (int tries = 0; tries < 100; ++tries) {
        // Within a transaction PostgreSQL may go on serving the activity it read first; clearing
        // the snapshot lets each try see the current sessions.
        c.scalar(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                    "pid <> pg_backend_pid()"))
                .toInt() == 0)
            return;
        QThread::msleep(100);
    }
}

bool runKilledAt(const char* name, int killAtPoint, const QMap<QString, QString>& arguments) {
    QProcess child;
    startChild(child, name, killAtPoint, arguments);
    if (!child.waitForFinished(120000)) {
        child.kill();
        ADD_FAILURE() << name << " killed at " << killAtPoint << " did not end";
        return false;
    }
    // QProcess reports an end by signal, SIGKILL included, as CrashExit, while a body that returns
    // or throws ends as a normal exit.
    if (child.exitStatus() == QProcess::CrashExit)
        return true;
    if (child.exitCode() != 0)
        ADD_FAILURE() << name << " killed at " << killAtPoint
                      << " failed: " << child.readAllStandardError().toStdString();
    return false;
}

}  // namespace velto::test
