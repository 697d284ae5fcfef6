/*
 * Takes a backup of a company database and puts it in place of the previous one. `backupCompany`
 * checks its arguments, picks a route by the connection's engine and has it write a dump and a log
 * under ".part" names, which are renamed only after the route has returned. The embedded route
 * copies each owner with SQLite's backup interface inside one snapshot, checks the copies and zips
 * them. The server route hands the work to pg_dump, passing the password in a temporary file named
 * by an environment variable.
 */
#include "Backup.h"

#include "Dialect.h"
#include "DriverHandles.h"
#include "Identifier.h"
#include "platform/archive/Archive.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/process/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <sqlite3.h>

namespace velto::db {

namespace {

// Turns the exception of checkedOwner into a yes or no, so that a stray .db file in the company
// folder is passed over instead of ending the backup.
bool isOwnerName(const QString& name) {
    try {
        checkedOwner(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Puts a complete file in place of the earlier one at once.
void putInPlace(const QString& written, const QString& final) {
    // Unlike QFile::rename, this replaces an existing target, so the earlier backup need not be
    // removed first.
    std::error_code failed;
    std::filesystem::rename(written.toStdString(), final.toStdString(), failed);
    if (failed)
        throw BackupError(
            QStringLiteral("Cannot write %1: %2").arg(final, QString::fromStdString(failed.message())).toStdString());
}

void writeLog(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!files::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        throw BackupError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

sqlite3* handleOf(const QVariant& handle) {
    sqlite3* db = sqliteConnection(handle);
    if (!db)
        throw BackupError("The company database is not open.");
    return db;
}

// The copy of one attached owner, taken through the connection's open read
// snapshot, checked afterwards.
void copyOwner(sqlite3* source, const QString& owner, const QString& path) {
    sqlite3* copy = nullptr;
    // The message must be read before the close, since it lives in the handle. SQLite usually
    // hands out a handle even when opening fails, so it is closed in that case as well. Errors of
    // the backup calls are reported on the destination connection, which is why `copy` is asked
    // and not `source`.
    const auto fail = [&](const QString& what) {
        const QString text = QStringLiteral("%1 of %2: %3").arg(what, owner, QString::fromUtf8(sqlite3_errmsg(copy)));
        sqlite3_close(copy);
        throw BackupError(text.toStdString());
    };
    if (sqlite3_open_v2(path.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        fail(QStringLiteral("Cannot make the copy"));
    // "main" is the new file's own database; the owner's name selects the attached database to
    // read from.
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, owner.toUtf8().constData());
    if (!backup)
        fail(QStringLiteral("Cannot copy"));
    // -1 copies every page in a single step, so anything but SQLITE_DONE, a busy or locked
    // database included, counts as a failure. The finish call is due whatever the step returned,
    // and before the copy is closed.
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        fail(QStringLiteral("Cannot copy"));
    sqlite3_close(copy);
}

// Gives "ok" for a sound copy, otherwise the first problem SQLite reports. The preset text also
// stands when the check cannot be prepared or returns no row, so a check that did not run is never
// taken for a pass.
QString integrityOf(const QString& path) {
    sqlite3* copy = nullptr;
    QString result = QStringLiteral("cannot be opened");
    if (sqlite3_open_v2(path.toUtf8().constData(), &copy, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(copy, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        // Finalized before the close, because sqlite3_close refuses a connection that still has a
        // statement.
        sqlite3_finalize(check);
    }
    sqlite3_close(copy);
    return result;
}

void backupEmbedded(Connection& c, sqlite3* source, const QString& dump, const QString& log) {
    // Every owner file of the folder this program made, attached for the copy.
    const QDir folder(c.dataSource().folder);
    // The answer of ownerExists is not used. The loop has to run before the list of owners is
    // asked for below.
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.db")}, QDir::Files))
        if (isOwnerName(file.completeBaseName()))
            c.dialect().ownerExists(c, file.completeBaseName().toUpper());
    const QStringList owners = c.dialect().owners(c);
    QTemporaryDir copies;
    if (!copies.isValid())
        throw BackupError("Cannot make a folder for the copies.");
    QStringList files, lines;
    {
        // One snapshot spans the copies of all the owners, so they agree with each other. The
        // block ends it as soon as the last one is copied; the slower checking and zipping run
        // without it.
        const ReadSnapshot snapshot(c, owners);
        for (const QString& owner : owners) {
            // zipFiles stores the bare file name, so each entry becomes <owner>.db, the pattern
            // the loop above looks for in a company folder.
            files << copies.filePath(owner + QStringLiteral(".db"));
            copyOwner(source, owner, files.last());
        }
    }
    for (qsizetype i = 0; i < owners.size(); ++i) {
        const QString integrity = integrityOf(files[i]);
        if (integrity != QLatin1String("ok"))
            throw BackupError(QStringLiteral("The copy of %1 failed its integrity check: %2")
                                  .arg(owners[i], integrity)
                                  .toStdString());
        lines << QStringLiteral("%1: copied, integrity ok").arg(owners[i]);
    }
    archive::zipFiles(dump, files);
    lines << QStringLiteral("%1 owners backed up in one snapshot.").arg(owners.size());
    writeLog(log, lines);
}

// libpq's password file line: every field but the password is any.
QByteArray passwordLine(const QString& password) {
    // Backslashes are doubled first; in the other order those added before the colons would be
    // doubled too. The password a:b\c becomes a\:b\\c.
    QString escaped = password;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return QStringLiteral("*:*:*:*:%1\n").arg(escaped).toUtf8();
}

void backupServer(Connection& c, const QString& account, const QString& password, const QString& dump,
                  const QString& log) {
    const DataSource& source = c.dataSource();
    QTemporaryDir privateFolder;  // made readable by its owner only
    if (!privateFolder.isValid())
        throw BackupError("Cannot make a private folder for the password file.");
    QFile passwords(privateFolder.filePath(QStringLiteral("pgpass")));
    // The mode is given as the file is created, so it never exists with a wider one. On Unix,
    // libpq ignores a password file that its group or others can access.
    if (!passwords.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw BackupError("Cannot write the password file.");
    passwords.write(passwordLine(password));
    // Closing flushes Qt's buffer, so the line is in the file before pg_dump looks for it.
    passwords.close();
    QMap<QString, QString> environment{{QStringLiteral("PGPASSFILE"), passwords.fileName()},
                                       {QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(source.connectTimeout)}};
    // Settings left empty are not passed on, here and for the host and port below, so libpq's own
    // defaults apply.
    if (const QString mode = source.effectiveSslMode(); !mode.isEmpty())
        environment.insert(QStringLiteral("PGSSLMODE"), mode);
    if (!source.sslRootCert.isEmpty())
        environment.insert(QStringLiteral("PGSSLROOTCERT"), source.sslRootCert);
    // With --no-password pg_dump fails when the password file does not serve, instead of waiting
    // at a prompt.
    QStringList arguments{QStringLiteral("--format=custom"), QStringLiteral("--verbose"),
                          QStringLiteral("--no-password"), QStringLiteral("--file=") + dump,
                          QStringLiteral("--username=") + account};
    if (!source.host.isEmpty())
        arguments << QStringLiteral("--host=") + source.host;
    if (source.port > 0)
        arguments << QStringLiteral("--port=") + QString::number(source.port);
    arguments << QStringLiteral("--dbname=") + source.database;
    QFile::remove(log);
    // pg_dump writes into the file it is given, which keeps the mode it has:
    // made here, its user's alone, before a byte of the copy is in it.
    QFile copy(dump);
    if (!files::openPrivate(copy, QIODevice::WriteOnly | QIODevice::Truncate))
        throw BackupError(QStringLiteral("Cannot write %1: %2").arg(dump, copy.errorString()).toStdString());
    copy.close();
    const process::Finished dumped = process::runAndWait(QStringLiteral("pg_dump"), arguments, environment, log);
    // Removed as soon as pg_dump has ended, whether or not it succeeded. If runAndWait throws, the
    // temporary folder takes the file with it.
    passwords.remove();
    // With --verbose the error stream is mostly progress, so only its last line goes into the
    // message. Splitting an empty text still yields one element, so last() is valid.
    if (!dumped.succeeded())
        throw BackupError(QStringLiteral("pg_dump failed: %1")
                              .arg(QString::fromUtf8(dumped.standardError).trimmed().split(QLatin1Char('\n')).last())
                              .toStdString());
}

}  // namespace

BackupFiles backupCompany(Connection& c, const QString& account, const QString& password, const QString& folder,
                          const QString& name) {
    if (!files::canBeFileName(name))
        throw BackupError("Not A Valid File Name");
    // A mistake of the caller, not a failed backup, hence a logic_error that a handler for
    // BackupError does not catch.
    if (c.inTransaction())
        throw std::logic_error("a backup is taken outside a transaction");
    const QDir target(folder);
    BackupFiles final{target.filePath(name + QStringLiteral(".dat")), target.filePath(name + QStringLiteral(".log"))};
    // The temporary names lie in the target folder itself, so the final renames stay within one
    // file system.
    const BackupFiles written{final.dump + QStringLiteral(".part"), final.log + QStringLiteral(".part")};
    // A copy of the company is every client's data at once: its user's
    // alone, as every file it is made of.
    try {
        // The account and password are used by the server route only.
        if (c.engine() == Engine::Sqlite)
            backupEmbedded(c, handleOf(c.driverHandle()), written.dump, written.log);
        else
            backupServer(c, account, password, written.dump, written.log);
    } catch (...) {
        // Whatever was thrown, an ArchiveError from the zipping included, goes on to the caller
        // unchanged once the partial files are gone.
        QFile::remove(written.dump);
        QFile::remove(written.log);
        throw;
    }
    // The dump goes first: if its rename fails, the earlier log has not been replaced either.
    putInPlace(written.dump, final.dump);
    putInPlace(written.log, final.log);
    return final;
}

}  // namespace velto::db
