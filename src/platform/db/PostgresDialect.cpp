#include "PostgresDialect.h"

#include "Connection.h"
#include "Identifier.h"
#include "StatementLimit.h"
#include "ViewInWords.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <algorithm>
#include <stdexcept>

namespace velto::db {

namespace {

QString ownerName(const QString& owner) { return checkedIdentifier(owner, QStringLiteral("owner")); }

// The catalog's description of a column (type name and modifier), in Oracle's terms.
ColumnType storedType(const QString& typeName, qint64 modifier) {
    ColumnType t;
    if (typeName == QLatin1String("varchar")) {
        t.kind = ColumnType::Kind::Varchar;
        t.length = int(modifier - 4);
    } else if (typeName == QLatin1String("bpchar")) {
        t.kind = ColumnType::Kind::Char;
        t.length = int(modifier - 4);
    } else if (typeName == QLatin1String("numeric")) {
        t.kind = ColumnType::Kind::Number;
        if (modifier >= 4) {
            t.precision = int(((modifier - 4) >> 16) & 0xffff);
            t.scale = int((modifier - 4) & 0xffff);
        }
    } else if (typeName == QLatin1String("int8") || typeName == QLatin1String("int4") ||
               typeName == QLatin1String("int2")) {
        t.kind = ColumnType::Kind::Integer;
    } else if (typeName.startsWith(QLatin1String("timestamp")) || typeName == QLatin1String("date")) {
        t.kind = ColumnType::Kind::Date;
    } else if (typeName == QLatin1String("float8") || typeName == QLatin1String("float4")) {
        t.kind = ColumnType::Kind::Float;
    } else if (typeName == QLatin1String("bytea")) {
        t.kind = ColumnType::Kind::Blob;
    } else {
        t.kind = ColumnType::Kind::Clob;
    }
    return t;
}

}  // namespace

bool PostgresDialect::ownerExists(Connection& c, const QString& owner) const {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_catalog.pg_namespace WHERE upper(nspname) = ?"),
                    {ownerName(owner)});
}

void PostgresDialect::createOwner(Connection& c, const QString& owner) const {
    c.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1")
                  .arg(sqlIdentifier(checkedOwner(owner), QStringLiteral("owner"))));
}

void PostgresDialect::buildingOwner(Connection&, const QString&, bool) const {
    // The server writes its log once per commit; a new schema costs little.
}

QStringList PostgresDialect::owners(Connection& c) const {
    QStringList list;
    auto q =
        c.query(QStringLiteral("SELECT upper(nspname) FROM pg_catalog.pg_namespace WHERE nspname NOT LIKE 'pg\\_%' "
                               "AND nspname NOT IN ('information_schema', 'public') ORDER BY 1"));
    while (q.next())
        list << q.text(0);
    return list;
}

bool PostgresDialect::relationExists(Connection& c, const QString& owner, const QString& name,
                                     const QString& kinds) const {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_catalog.pg_class r JOIN pg_catalog.pg_namespace n "
                                   "ON n.oid = r.relnamespace WHERE upper(n.nspname) = ? AND upper(r.relname) = ? "
                                   "AND strpos(?, r.relkind::text) > 0"),
                    {ownerName(owner), name.trimmed().toUpper(), kinds});
}

bool PostgresDialect::tableExists(Connection& c, const QString& owner, const QString& table) const {
    return relationExists(c, owner, table, QStringLiteral("rp"));
}

bool PostgresDialect::tempTableExists(Connection& c, const QString& table) const {
    return c.exists(
        QStringLiteral("SELECT 1 FROM pg_catalog.pg_class WHERE relnamespace = pg_catalog.pg_my_temp_schema() "
                       "AND upper(relname) = ? AND relkind = 'r'"),
        {table.trimmed().toUpper()});
}

QStringList PostgresDialect::tables(Connection& c, const QString& owner) const {
    QStringList list;
    auto q = c.query(QStringLiteral("SELECT upper(r.relname) FROM pg_catalog.pg_class r JOIN pg_catalog.pg_namespace n "
                                    "ON n.oid = r.relnamespace WHERE upper(n.nspname) = ? AND r.relkind IN ('r', 'p') "
                                    "ORDER BY 1"),
                     {ownerName(owner)});
    while (q.next())
        list << q.text(0);
    return list;
}

QStringList PostgresDialect::columns(Connection& c, const QString& owner, const QString& table) const {
    QStringList list;
    auto q = c.query(QStringLiteral("SELECT upper(a.attname) FROM pg_catalog.pg_attribute a "
                                    "JOIN pg_catalog.pg_class r ON r.oid = a.attrelid "
                                    "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace "
                                    "WHERE upper(n.nspname) = ? AND upper(r.relname) = ? AND a.attnum > 0 "
                                    "AND NOT a.attisdropped ORDER BY a.attnum"),
                     {ownerName(owner), table.trimmed().toUpper()});
    while (q.next())
        list << q.text(0);
    return list;
}

bool PostgresDialect::indexExists(Connection& c, const QString& owner, const QString& index) const {
    return relationExists(c, owner, index, QStringLiteral("iI"));
}

bool PostgresDialect::triggerExists(Connection& c, const QString& tableOwner, const QString& trigger) const {
    return c.exists(
        QStringLiteral("SELECT 1 FROM pg_catalog.pg_trigger t JOIN pg_catalog.pg_class r ON r.oid = t.tgrelid "
                       "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace "
                       "WHERE NOT t.tgisinternal AND upper(n.nspname) = ? AND upper(t.tgname) = ?"),
        {ownerName(tableOwner), trigger.trimmed().toUpper()});
}

bool PostgresDialect::checkExists(Connection& c, const QString& owner, const QString& table,
                                  const QString& check) const {
    return c.exists(
        QStringLiteral("SELECT 1 FROM pg_catalog.pg_constraint k JOIN pg_catalog.pg_class r ON r.oid = k.conrelid "
                       "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace WHERE k.contype = 'c' "
                       "AND upper(n.nspname) = ? AND upper(r.relname) = ? AND upper(k.conname) = ?"),
        {ownerName(owner), table.trimmed().toUpper(), check.trimmed().toUpper()});
}

void PostgresDialect::addCheck(Connection& c, const QString& owner, const QString& table, const QString& check,
                               const QString& condition) const {
    c.execute(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (%3)")
                  .arg(qualified(owner, table), sqlIdentifier(check, QStringLiteral("check name")),
                       condition.arg(QString())));
}

void PostgresDialect::dropCheck(Connection& c, const QString& owner, const QString& table, const QString& check) const {
    c.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT IF EXISTS %2")
                  .arg(qualified(owner, table), sqlIdentifier(check, QStringLiteral("check name"))));
}

namespace {
// A name read from the catalogue, as SQL spells it exactly.
QString quotedName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(u'"', QLatin1String("\"\"")) + QLatin1Char('"');
}
}  // namespace

void PostgresDialect::disableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                                     const QString& trigger) const {
    switchTrigger(c, tableOwner, table, trigger, false);
}

void PostgresDialect::enableTrigger(Connection& c, const QString& tableOwner, const QString& table,
                                    const QString& trigger) const {
    switchTrigger(c, tableOwner, table, trigger, true);
}

void PostgresDialect::switchTrigger(Connection& c, const QString& tableOwner, const QString& table,
                                    const QString& trigger, bool enable) const {
    // The trigger's own spelling, whatever case made it.
    const auto row =
        c.queryRow(QStringLiteral("SELECT n.nspname, r.relname, t.tgname FROM pg_catalog.pg_trigger t "
                                  "JOIN pg_catalog.pg_class r ON r.oid = t.tgrelid "
                                  "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace "
                                  "WHERE NOT t.tgisinternal AND upper(n.nspname) = ? AND upper(r.relname) = ? "
                                  "AND upper(t.tgname) = ?"),
                   {ownerName(tableOwner), checkedIdentifier(table, QStringLiteral("table")),
                    checkedIdentifier(trigger, QStringLiteral("trigger"))});
    if (!row)
        return;
    c.execute(QStringLiteral("ALTER TABLE %1.%2 %3 TRIGGER %4")
                  .arg(quotedName(row->text(0)), quotedName(row->text(1)),
                       enable ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"), quotedName(row->text(2))));
}

bool PostgresDialect::procedureExists(Connection& c, const QString& owner, const QString& procedure) const {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n "
                                   "ON n.oid = p.pronamespace WHERE upper(n.nspname) = ? AND upper(p.proname) = ?"),
                    {ownerName(owner), procedure.trimmed().toUpper()});
}

bool PostgresDialect::sequenceExists(Connection& c, const QString& owner, const QString& sequence) const {
    return relationExists(c, owner, sequence, QStringLiteral("S"));
}

QString PostgresDialect::typeSql(const ColumnType& type) const {
    using K = ColumnType::Kind;
    switch (type.kind) {
    case K::Varchar:
        return QStringLiteral("varchar(%1)").arg(type.length);
    case K::Char:
        return QStringLiteral("char(%1)").arg(type.length);
    case K::Number:
        if (type.precision == 0)
            return QStringLiteral("numeric");
        return QStringLiteral("numeric(%1,%2)").arg(type.precision).arg(type.scale);
    case K::Integer:
        return QStringLiteral("bigint");
    case K::Float:
        return QStringLiteral("double precision");
    case K::Date:
        // An Oracle DATE carries a time of day.
        return QStringLiteral("timestamp(0)");
    case K::Clob:
        return QStringLiteral("text");
    case K::Blob:
        return QStringLiteral("bytea");
    }
    return {};
}

QString PostgresDialect::defaultSql(const QString& literal) const {
    if (literal == QLatin1String("SYSDATE"))
        return QStringLiteral("LOCALTIMESTAMP(0)");
    return literal;
}

std::optional<QString> PostgresDialect::rowKeySql(const ColumnDef&) const {
    // A server keeps a table's rows where they fit: the caller's key is indexed.
    return std::nullopt;
}

QString PostgresDialect::rowIdSql() const {
    return QString::fromLatin1(kRowIdColumn) + QStringLiteral(" bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
}

QList<ColumnDef> PostgresDialect::columnTypes(Connection& c, const QString& owner, const QString& table) const {
    QList<ColumnDef> list;
    auto q = c.query(QStringLiteral("SELECT upper(a.attname), t.typname, a.atttypmod FROM pg_catalog.pg_attribute a "
                                    "JOIN pg_catalog.pg_class r ON r.oid = a.attrelid "
                                    "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace "
                                    "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                                    "WHERE upper(n.nspname) = ? AND upper(r.relname) = ? AND a.attnum > 0 "
                                    "AND NOT a.attisdropped ORDER BY a.attnum"),
                     {ownerName(owner), table.trimmed().toUpper()});
    while (q.next()) {
        ColumnDef def;
        def.name = q.text(0);
        def.type = storedType(q.text(1), q.integer(2));
        list << def;
    }
    return list;
}

// Never narrow a column that is already wide enough.
void PostgresDialect::widenColumn(Connection& c, const QString& owner, const QString& table,
                                  const ColumnDef& column) const {
    const auto wider = widenedType(c, owner, table, column);
    if (!wider)
        return;
    const QString name = sqlIdentifier(column.name, QStringLiteral("column name"));
    const QString type = typeSql(*wider);
    c.execute(
        QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING %2::%3").arg(qualified(owner, table), name, type));
}

void PostgresDialect::renameTable(Connection& c, const QString& owner, const QString& from, const QString& to) const {
    c.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                  .arg(qualified(owner, from), sqlIdentifier(to, QStringLiteral("table name"))));
}

void PostgresDialect::copyTable(Connection& c, const QString& sourceOwner, const QString& source,
                                const QString& targetOwner, const QString& target, bool withRows) const {
    // The columns with their NOT NULL and defaults, as a copy keeps them on
    // every engine; the row identity becomes a plain number.
    c.execute(QStringLiteral("CREATE TABLE %1 (LIKE %2 INCLUDING DEFAULTS)")
                  .arg(qualified(targetOwner, target), qualified(sourceOwner, source)));
    if (columnExists(c, targetOwner, target, QString::fromLatin1(kRowIdColumn)))
        c.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP NOT NULL")
                      .arg(qualified(targetOwner, target), QString::fromLatin1(kRowIdColumn)));
    if (withRows)
        c.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                      .arg(qualified(targetOwner, target), qualified(sourceOwner, source)));
}

void PostgresDialect::createIndex(Connection& c, const QString& owner, const QString& index, const QString& table,
                                  const QStringList& columns, bool unique, bool caseless, const QString& where) const {
    c.execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
                  .arg(unique ? QStringLiteral("UNIQUE ") : QString(),
                       sqlIdentifier(index, QStringLiteral("index name")), qualified(owner, table),
                       namesSql(columns, caseless), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
}

void PostgresDialect::dropIndex(Connection& c, const QString& owner, const QString& index) const {
    c.execute(QStringLiteral("DROP INDEX %1").arg(qualified(owner, index)));
}

bool PostgresDialect::fillsPagesTo(Connection& c, const QString& owner, const QString& table, int percent) const {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_catalog.pg_class r JOIN pg_catalog.pg_namespace n "
                                   "ON n.oid = r.relnamespace WHERE upper(n.nspname) = ? AND upper(r.relname) = ? "
                                   "AND ? = ANY (r.reloptions)"),
                    {ownerName(owner), table.trimmed().toUpper(), QStringLiteral("fillfactor=%1").arg(percent)});
}

// Only pages written from now on: the rows already stored stay as they are.
void PostgresDialect::fillPagesTo(Connection& c, const QString& owner, const QString& table, int percent) const {
    if (percent < 10 || percent > 100)
        throw std::invalid_argument("a page is filled to between 10 and 100 per cent");
    c.execute(QStringLiteral("ALTER TABLE %1 SET (fillfactor = %2)").arg(qualified(owner, table)).arg(percent));
}

void PostgresDialect::addRowId(Connection& c, const QString& owner, const QString& table) const {
    c.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 bigint GENERATED BY DEFAULT AS IDENTITY UNIQUE")
                  .arg(qualified(owner, table), QString::fromLatin1(kRowIdColumn)));
}

bool PostgresDialect::hasRowId(Connection& c, const QString& owner, const QString& table) const {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_catalog.pg_attribute a "
                                   "JOIN pg_catalog.pg_class r ON r.oid = a.attrelid "
                                   "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace "
                                   "WHERE upper(n.nspname) = ? AND upper(r.relname) = ? AND upper(a.attname) = ? "
                                   "AND NOT a.attisdropped AND a.attidentity <> ''"),
                    {ownerName(owner), table.trimmed().toUpper(), QString::fromLatin1(kRowIdColumn)});
}

void PostgresDialect::createSequence(Connection& c, const QString& owner, const QString& sequence, qint64 start) const {
    c.execute(QStringLiteral("CREATE SEQUENCE %1 START WITH %2").arg(qualified(owner, sequence)).arg(start));
}

qint64 PostgresDialect::nextVal(Connection& c, const QString& owner, const QString& sequence) const {
    return c.scalar(QStringLiteral("SELECT nextval(?::regclass)"), {qualified(owner, sequence)}).toLongLong();
}

QDateTime PostgresDialect::serverNow(Connection& c) const {
    return c.scalar(QStringLiteral("SELECT LOCALTIMESTAMP(0)")).toDateTime();
}

FieldKind PostgresDialect::fieldKind(const QSqlQuery& query, int column, const QVariant&) const {
    switch (query.record().field(column).metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return FieldKind::Number;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return FieldKind::Date;
    default:
        return FieldKind::Text;
    }
}

namespace {

// A program killed while its statement runs keeps its locks on the server
// until that statement ends, within the connection check's second (see
// connect); a few times that covers a loaded server.
constexpr int kDeadHolderWaitMs = 4000;
constexpr int kRetryMs = 100;

// A session holding a lock: its program's statement, when it runs one now
// or this account may not see its state; empty while it waits between
// statements.
struct Holder {
    QString pid, statement;
};

// The sessions that hold `key`, as the server sees them now, not as the
// transaction first saw them.
std::vector<Holder> holders(Connection& c, qint64 key) {
    c.scalar(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
    const quint64 bits = static_cast<quint64>(key);
    auto q = c.query(QStringLiteral("SELECT l.pid, CASE WHEN a.state IS NULL THEN 'unseen' WHEN a.state IN ('idle', "
                                    "'idle in transaction') THEN NULL ELSE CAST(a.query_start AS TEXT) END "
                                    "FROM pg_locks l LEFT JOIN pg_stat_activity a ON a.pid = l.pid "
                                    "WHERE l.locktype = 'advisory' AND l.granted AND l.pid <> pg_backend_pid() AND "
                                    "CAST(l.classid AS BIGINT) = ? AND CAST(l.objid AS BIGINT) = ? AND "
                                    "l.objsubid = 1 AND l.database = "
                                    "(SELECT oid FROM pg_database WHERE datname = current_database())"),
                     {static_cast<qint64>(bits >> 32), static_cast<qint64>(bits & 0xFFFFFFFFu)});
    std::vector<Holder> out;
    while (q.next())
        out.push_back({q.text(0), q.text(1)});
    return out;
}

// Whether `h` is a living program's session: one that waits between
// statements (a killed program's closed connection ends such a session at
// once, and the server frees its locks), or one seen running another
// statement before, that came back to its program since.
bool living(const Holder& h, const std::vector<Holder>& before) {
    return h.statement.isEmpty() ||
           std::ranges::any_of(before, [&](const Holder& b) { return b.pid == h.pid && b.statement != h.statement; });
}

}  // namespace

// A held lock is refused at once while a living program holds it. A holder
// running a statement may be a program that has just died: the lock is
// tried again until that session ends, and refused when it comes back to
// its program or runs past the wait.
bool PostgresDialect::tryAdvisoryLock(Connection& c, const QString& sql, const QString& name) const {
    const qint64 key = advisoryKey(c, name);
    QElapsedTimer waited;
    waited.start();
    std::vector<Holder> before;
    while (!c.scalar(sql, {key}).toBool()) {
        const std::vector<Holder> now = holders(c, key);
        if (std::ranges::any_of(now, [&](const Holder& h) { return living(h, before); }) ||
            waited.elapsed() >= kDeadHolderWaitMs)
            return false;
        before = now;
        QThread::msleep(kRetryMs);
    }
    return true;
}

void PostgresDialect::lock(Connection& c, const QString& name) const {
    c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {advisoryKey(c, name)});
}

void PostgresDialect::lockAll(Connection& c, const QStringList& names) const {
    // A day's vouchers take thousands of locks: the keys go as one array, so
    // the statement is one whatever their number, and its ordinality keeps
    // the callers' order, in which the locks are taken.
    if (names.isEmpty())
        return;
    QStringList keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys << QString::number(advisoryKey(c, name));
    c.scalar(QStringLiteral("SELECT COUNT(pg_advisory_xact_lock(L.K)) FROM (SELECT K FROM "
                            "unnest(CAST(? AS BIGINT[])) WITH ORDINALITY AS A(K, N) ORDER BY N) AS L"),
             {QLatin1Char('{') + keys.join(QLatin1Char(',')) + QLatin1Char('}')});
}

bool PostgresDialect::tryRunLock(Connection& c, const QString& name) const {
    return tryAdvisoryLock(c, QStringLiteral("SELECT pg_try_advisory_lock(?)"), name);
}

void PostgresDialect::releaseRunLock(Connection& c, const QString& name) const {
    c.scalar(QStringLiteral("SELECT pg_advisory_unlock(?)"), {advisoryKey(c, name)});
}

bool PostgresDialect::tryLock(Connection& c, const QString& name) const {
    return tryAdvisoryLock(c, QStringLiteral("SELECT pg_try_advisory_xact_lock(?)"), name);
}

bool PostgresDialect::tryLockShared(Connection& c, const QString& name) const {
    return tryAdvisoryLock(c, QStringLiteral("SELECT pg_try_advisory_xact_lock_shared(?)"), name);
}

void PostgresDialect::refreshStatistics(Connection& c, const QString& owner, const QString& table,
                                        Sample sample) const {
    const QString analyze =
        QStringLiteral("ANALYZE %1")
            .arg(owner.isEmpty() ? sqlIdentifier(table, QStringLiteral("table name")) : qualified(owner, table));
    if (sample == Sample::Full) {
        c.execute(analyze);
        return;
    }
    // The server samples 300 rows per unit of the target: 3,000 rather than
    // 30,000 at its default. The session's own target comes back at once, so
    // that no later ANALYZE of the company's tables samples briefly.
    const int target = c.scalar(QStringLiteral("SHOW default_statistics_target")).toInt();
    const auto setTarget = [&c](int value) {
        c.execute(QStringLiteral("SET default_statistics_target = %1").arg(value));
    };
    setTarget(10);
    try {
        c.execute(analyze);
    } catch (const DbError&) {
        if (!c.inTransaction())
            setTarget(target);
        throw;
    }
    setTarget(target);
}

QString PostgresDialect::nextValuesSql(Connection&, const QString& owner, const QString& sequence, qint64) const {
    return QStringLiteral("nextval(%1)").arg(nameLiteral(qualified(owner, sequence)));
}

QString PostgresDialect::nextNumberedValuesSql(Connection& c, const QString& owner, const QString& sequence,
                                               qint64 rows, const QString&) const {
    // The server draws each row's value as the statement reaches it.
    return nextValuesSql(c, owner, sequence, rows);
}

DbError PostgresDialect::translate(const QSqlError& error, const QString& statement) const {
    static const QHash<QString, QString> bySqlState = {
        {QStringLiteral("28P01"), QString::fromLatin1(ora::LogonDenied)},
        {QStringLiteral("28000"), QString::fromLatin1(ora::LogonDenied)},
        {QStringLiteral("21000"), QString::fromLatin1(ora::SubqueryManyRows)},
        {QStringLiteral("23505"), QString::fromLatin1(ora::UniqueViolated)},
        {QStringLiteral("42P01"), QString::fromLatin1(ora::NoSuchTable)},
        {QStringLiteral("3F000"), QString::fromLatin1(ora::NoSuchTable)},
        {QStringLiteral("42703"), QString::fromLatin1(ora::NoSuchColumn)},
        {QStringLiteral("42P07"), QString::fromLatin1(ora::NameInUse)},
        {QStringLiteral("42710"), QString::fromLatin1(ora::NameInUse)},
        {QStringLiteral("42701"), QString::fromLatin1(ora::DuplicateColumn)},
        {QStringLiteral("23502"), QString::fromLatin1(ora::NullNotAllowed)},
        {QStringLiteral("23514"), QString::fromLatin1(ora::CheckViolated)},
        {QStringLiteral("22001"), QString::fromLatin1(ora::ValueTooLarge)},
        {QStringLiteral("22003"), QString::fromLatin1(ora::ValueTooLarge)},
        {QStringLiteral("55P03"), QString::fromLatin1(ora::ResourceBusy)},
        {QStringLiteral("40P01"), QString::fromLatin1(ora::Deadlock)},
        {QStringLiteral("22012"), QString::fromLatin1(ora::DivisionByZero)},
        {QStringLiteral("22P02"), QString::fromLatin1(ora::InvalidNumber)},
        {QStringLiteral("57P01"), QString::fromLatin1(ora::NotConnected)},
        {QStringLiteral("08006"), QString::fromLatin1(ora::NotConnected)},
        {QStringLiteral("08003"), QString::fromLatin1(ora::NotConnected)},
        {QStringLiteral("53100"), QString::fromLatin1(ora::DiskFull)},
        // Ended by its time limit or a cancel request: StatementLimit tells which.
        {QStringLiteral("57014"), QString::fromLatin1(ora::Cancelled)},
    };
    QString message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    message = message.trimmed();
    if (message.startsWith(QLatin1String("ERROR:")))
        message = message.mid(6).trimmed();
    const QString code = bySqlState.value(error.nativeErrorCode(), QString::fromLatin1(ora::Other));
    // The server names the columns of a key ("Key (itaxno)=(...)": the
    // values stay out), a column ("column \"x\"") and a relation; of a
    // value the bulk loader copies, the table and column in its context
    // ("COPY clients, line 3, column pan: ...").
    static const QRegularExpression key(QStringLiteral("Key \\(([^)]*)\\)="));
    static const QRegularExpression column(QStringLiteral("column \"([^\"]+)\""));
    static const QRegularExpression relation(QStringLiteral("relation \"([^\"]+)\""));
    static const QRegularExpression copied(QStringLiteral("COPY ([^,\\s]+), line \\d+(?:, column ([^:]+):)?"));
    // A column a view reads keeps its type: the view is named, since it is
    // the site's own and only the site can drop or change it.
    static const QRegularExpression view(QStringLiteral("on view ([^\\s]+) depends on column \"([^\"]+)\""));
    if (const QRegularExpressionMatch v = view.match(message); v.hasMatch())
        return DbError::fromEngine(code, message,
                                   readByViewInWords(QStringLiteral("field ") + v.captured(2).toUpper(), v.captured(1)),
                                   statement);
    QStringList fields;
    QString table;
    const QRegularExpressionMatch k = copied.match(message);
    const bool copy = statement.startsWith(QLatin1String("COPY"), Qt::CaseInsensitive) && k.hasMatch();
    if (copy && k.hasCaptured(2))
        fields << k.captured(2);
    else if (const QRegularExpressionMatch m = key.match(message); m.hasMatch())
        fields = m.captured(1).split(QLatin1Char(','));
    else if (const QRegularExpressionMatch c = column.match(message); c.hasMatch())
        fields << c.captured(1);
    if (copy)
        table = k.captured(1);
    else if (const QRegularExpressionMatch r = relation.match(message); r.hasMatch())
        table = r.captured(1);
    return DbError::fromEngine(code, message, entryInWords(statement, table, fields), statement);
}

namespace {

// The SQL state of a refused connection. The database client hands over the
// server's text alone for a connection it could not open, no state (there is
// no result to read one from): where the driver has none, the state is known
// by the texts the server gives with it. Empty for a failure of the client's
// own (no server listening, a socket or host not found).
QString refusalState(const QSqlError& error, const QString& message) {
    if (!error.nativeErrorCode().isEmpty())
        return error.nativeErrorCode();
    static const std::pair<const char*, QRegularExpression> byText[] = {
        {"28P01", QRegularExpression(QStringLiteral("password authentication failed|no password supplied|"
                                                    "authentication failed"),
                                     QRegularExpression::CaseInsensitiveOption)},
        {"28000",
         QRegularExpression(QStringLiteral("role .* does not exist"), QRegularExpression::CaseInsensitiveOption)},
        {"3D000",
         QRegularExpression(QStringLiteral("database .* does not exist"), QRegularExpression::CaseInsensitiveOption)},
        // The server's slots are all taken, or those of the role or the database.
        {"53300", QRegularExpression(QStringLiteral("too many clients|too many connections for|"
                                                    "remaining connection slots are reserved"),
                                     QRegularExpression::CaseInsensitiveOption)},
        {"57P03", QRegularExpression(QStringLiteral("the database system is (starting up|shutting down|in recovery "
                                                    "mode|not yet accepting connections|not accepting connections)"),
                                     QRegularExpression::CaseInsensitiveOption)},
    };
    for (const auto& [state, text] : byText)
        if (text.match(message).hasMatch())
            return QString::fromLatin1(state);
    return {};
}

}  // namespace

DbError PostgresDialect::translateOpenError(const QSqlError& error, const DataSource& source) const {
    QString message = (error.databaseText().isEmpty() ? error.text() : error.databaseText()).trimmed();
    if (message.startsWith(QLatin1String("FATAL:")))
        message = message.mid(6).trimmed();
    const QString state = refusalState(error, message);
    if (state.startsWith(QLatin1String("28")))
        return DbError(ora::LogonDenied, message);
    if (state == QLatin1String("3D000"))
        return DbError(ora::UnknownDataSource,
                       QStringLiteral("could not resolve the data source %1 (%2)").arg(source.text, message));
    if (state == QLatin1String("53300"))
        return DbError(ora::ServerFull,
                       QStringLiteral("%1 has all the connections it allows (%2). Close the program on a workstation "
                                      "that does not need it and try again, or ask the administrator to let the "
                                      "server take more connections.")
                           .arg(source.text, message));
    if (state == QLatin1String("57P03"))
        return DbError(ora::ServerNotOpen,
                       QStringLiteral("%1 takes no connections now (%2). Try again in a minute; if it goes on, ask "
                                      "the administrator whether the server is being stopped or restarted.")
                           .arg(source.text, message));
    return DbError(ora::ServiceNotStarted,
                   QStringLiteral("the database server of %1 is not reachable (%2)").arg(source.text, message));
}

QString PostgresDialect::decimalSql(const QString& expr) const {
    return QStringLiteral("CAST(%1 AS NUMERIC)").arg(expr);
}

QString PostgresDialect::doubleSql(const QString& expr) const {
    return QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(expr);
}

QString PostgresDialect::roundSql(const QString& expr, const QString& places, RoundingRule rule) const {
    if (rule == RoundingRule::HalfEven)
        throw std::logic_error("SQL rounds half away from zero or toward zero");
    return QStringLiteral("%1(CAST(%2 AS NUMERIC), CAST(%3 AS INTEGER))")
        .arg(rule == RoundingRule::TowardZero ? QStringLiteral("TRUNC") : QStringLiteral("ROUND"), expr, places);
}

void PostgresDialect::analyzeWorkTable(Connection& c, const QString& table) const {
    c.execute(QStringLiteral("ANALYZE %1").arg(sqlIdentifier(table, QStringLiteral("table name"))));
}

void PostgresDialect::emptyWorkTable(Connection& c, const QString& table) const {
    c.execute(QStringLiteral("TRUNCATE TABLE %1").arg(sqlIdentifier(table, QStringLiteral("table name"))));
}

int PostgresDialect::allowSortWorkers(const QVariant&, int) const { return 0; }

bool PostgresDialect::allowRowTriggers(const QVariant&, bool) const { return true; }

int PostgresDialect::boundWorkTableMemory(Connection&, int) const { return 0; }

namespace {
const QString kDayWorkMemory = QStringLiteral("256MB");
}  // namespace

// A day's grouped statements sort a million trades: in memory rather than in
// files. The day's trade summary keeps the running sums of some 100,000
// groups (180 MB): with less, the server sorts the trades instead of hashing
// them, which took twice as long. An import holds a day's trades in the
// session's work tables, which the server keeps in 8 MB of the session's own
// memory by default: the rest went out to files and back with every
// statement over them, a third of each. The server takes either only as a
// statement or the work tables need it, but a desk session keeps what it
// once took, so only the day's runs ask for it. The work tables' allowance
// can be raised only before the session's first work table and never lowered
// after it: a session whose work tables came first keeps the default, and
// one that raised it keeps it.
bool PostgresDialect::useDayWorkMemory(Connection& c, bool use) const {
    const bool before = c.scalar(QStringLiteral("SELECT current_setting('work_mem')")).toString() == kDayWorkMemory;
    if (!use) {
        c.execute(QStringLiteral("RESET work_mem"));
        return before;
    }
    c.scalar(QStringLiteral("SELECT set_config('work_mem', ?, false)"), {kDayWorkMemory});
    c.scalar(QStringLiteral("SELECT CASE WHEN pg_my_temp_schema() = 0 THEN set_config('temp_buffers', ?, false) END"),
             {kDayWorkMemory});
    return before;
}

QString PostgresDialect::dayNumberSql(const QString& expr) const {
    return QStringLiteral("(CAST(%1 AS DATE) - DATE '1970-01-01')").arg(expr);
}

QString PostgresDialect::dateTextSql(const QString& expr) const {
    return QStringLiteral("TO_CHAR(%1, 'YYYY-MM-DD HH24:MI:SS')").arg(expr);
}

QString PostgresDialect::decimalTextSql(const QString& expr) const {
    return QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
}

QString PostgresDialect::binaryText(const QString& expr) const {
    return QStringLiteral("(%1) COLLATE \"C\"").arg(expr);
}

}  // namespace velto::db
