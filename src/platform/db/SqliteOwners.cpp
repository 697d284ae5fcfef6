// The owners of an embedded company database: which files of the folder are
// owners, how they are attached, and the main database that anchors commits.

#include "Connection.h"
#include "Identifier.h"
#include "SqliteDialect.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace velto::db {

namespace {

// SQLite's application id of every owner file this program makes ("VELT"),
// so that another program's database in the folder is never taken for one.
constexpr quint32 kApplicationId = 0x56454C54;
const QString kCommonOwners[] = {QStringLiteral("SYSADM"), QStringLiteral("SYSTEM")};

QString ownerFile(const QString& folder, const QString& owner) {
    return QDir(folder).filePath(owner + QStringLiteral(".db"));
}

enum class FileKind { Ours, OlderVersion, Foreign, NotADatabase };

FileKind kindOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(ora::UnknownDataSource,
                      QStringLiteral("The company file %1 cannot be read: %2").arg(path, file.errorString()));
    const QByteArray header = file.read(100);
    if (header.isEmpty())
        return FileKind::Ours;  // made and not yet written: a new owner
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return FileKind::NotADatabase;
    const quint32 id = qFromBigEndian<quint32>(header.constData() + 68);
    if (id == kApplicationId)
        return FileKind::Ours;
    // Earlier versions stamped nothing and kept every owner file in WAL mode
    // (file format versions 2 and 2 at offsets 18 and 19): such a file is
    // looked at before it is taken (see attach).
    if (id == 0 && header.at(18) == 2 && header.at(19) == 2)
        return FileKind::OlderVersion;
    return FileKind::Foreign;
}

DbError foreignFile(const QString& file, const QString& owner) {
    return DbError(ora::UnknownDataSource,
                   QStringLiteral("%1 in the company folder is another program's database, not the owner %2: "
                                  "move it out of the folder.")
                       .arg(file, owner));
}

// An empty file readable and writable by its owner only, unless it exists.
void createPrivateFile(const QString& path) {
    QFile file(path);
    if (file.exists())
        return;
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        !file.exists())
        throw DbError(ora::UnknownDataSource,
                      QStringLiteral("The company file %1 cannot be created: %2").arg(path, file.errorString()));
}

}  // namespace

QString SqliteDialect::mainFile(const QString& folder) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kSqliteMainFile));
    createPrivateFile(path);
    return path;
}

bool SqliteDialect::attached(Connection& c, const QString& owner) const {
    return c.exists(QStringLiteral("SELECT 1 FROM pragma_database_list WHERE upper(name) = ?"), {owner});
}

void SqliteDialect::attach(Connection& c, const QString& owner, const QString& file, bool olderVersion) const {
    if (c.inTransaction())
        throw DbError(ora::Other, QStringLiteral("The owner %1 was not opened before the transaction began: "
                                                 "it cannot be opened inside one.")
                                      .arg(owner));
    const QString id = sqlIdentifier(owner, QStringLiteral("owner"));
    try {
        c.execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(id), {file});
    } catch (const DbError& e) {
        if (e.message().contains(QLatin1String("too many attached"), Qt::CaseInsensitive))
            throw DbError(ora::Other,
                          QStringLiteral("The owner %1 cannot be opened: this session already has %2 owners open, "
                                         "as many as an embedded company database allows.")
                              .arg(owner)
                              .arg(owners(c).size()));
        throw;
    }
    // A file of an earlier version has the sequence table every company owner
    // was made with; anything else in WAL mode without a stamp is not ours.
    if (olderVersion &&
        !c.exists(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(id),
                  {QString::fromLatin1(kSqliteSequenceTable)})) {
        c.execute(QStringLiteral("DETACH DATABASE %1").arg(id));
        throw foreignFile(file, owner);
    }
    // The rollback journal: see SqliteDialect. A file still in WAL mode can
    // leave it only while no other program has it open.
    const QString mode = c.scalar(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(id)).toString();
    if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
        c.execute(QStringLiteral("DETACH DATABASE %1").arg(id));
        throw DbError(ora::ResourceBusy,
                      QStringLiteral("The company file %1 is open in an older version of the program: close the "
                                     "company there, then select it again.")
                          .arg(file));
    }
    if (olderVersion || QFile(file).size() == 0)
        c.execute(QStringLiteral("PRAGMA %1.application_id = %2").arg(id).arg(kApplicationId));
    shareCache(c);
}

void SqliteDialect::shareCache(Connection& c) const {
    QStringList schemas{QStringLiteral("temp")};
    for (const QString& owner : owners(c))
        schemas << sqlIdentifier(owner, QStringLiteral("owner"));
    const qsizetype share = kSqliteCacheBudgetKiB / schemas.size();
    for (const QString& schema : schemas)
        c.execute(QStringLiteral("PRAGMA %1.cache_size = %2").arg(schema).arg(-share));
}

bool SqliteDialect::ownerExists(Connection& c, const QString& owner) const {
    const QString id = checkedOwner(owner);
    if (attached(c, id))
        return true;
    const QString file = ownerFile(c.dataSource().folder, id);
    if (!QFile::exists(file))
        return false;
    switch (kindOf(file)) {
    case FileKind::Ours:
        attach(c, id, file, false);
        return true;
    case FileKind::OlderVersion:
        attach(c, id, file, true);
        return true;
    case FileKind::Foreign:
        throw foreignFile(file, id);
    case FileKind::NotADatabase:
        break;
    }
    throw DbError(ora::UnknownDataSource,
                  QStringLiteral("%1 in the company folder is not a database, so the owner %2 cannot be opened: "
                                 "move it out of the folder.")
                      .arg(file, id));
}

void SqliteDialect::createOwner(Connection& c, const QString& owner) const {
    const QString id = checkedOwner(owner);
    if (ownerExists(c, id))
        return;
    const QString file = ownerFile(c.dataSource().folder, id);
    createPrivateFile(file);
    attach(c, id, file, false);
}

void SqliteDialect::buildingOwner(Connection& c, const QString& owner, bool building) const {
    // The rollback journal is still written, so a program stopped part-way
    // leaves the file as it was before the statement; only a machine that
    // loses power while the company is being made can damage the new file.
    c.execute(QStringLiteral("PRAGMA %1.synchronous = %2")
                  .arg(sqlIdentifier(checkedOwner(owner), QStringLiteral("owner")),
                       building ? QStringLiteral("OFF") : QStringLiteral("FULL")));
}

void SqliteDialect::openCommonOwners(Connection& c) const {
    for (const QString& owner : kCommonOwners)
        ownerExists(c, owner);
}

QStringList SqliteDialect::owners(Connection& c) const {
    QStringList list;
    auto q = c.query(QStringLiteral("SELECT upper(name) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')"));
    while (q.next())
        list << q.text(0);
    return list;
}

}  // namespace velto::db
