#include "SqliteDialect.h"

#include "Connection.h"
#include "DriverHandles.h"
#include "Identifier.h"
#include "StatementLimit.h"
#include "ViewInWords.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStorageInfo>
#include <cmath>
#include <iterator>
#include <sqlite3.h>
#include <stdexcept>

namespace velto::db {

namespace {

// Sequences of an owner live in this table of the owner's file: one row per
// sequence, advanced under the database's write lock.
const QString kSequenceTable = QString::fromLatin1(kSqliteSequenceTable);

// "CREATE TABLE X (...)" with X replaced by `name`; the rest kept as declared.
QString withTableName(const QString& createSql, const QString& name) {
    const qsizetype open = createSql.indexOf(QLatin1Char('('));
    if (open < 0)
        throw DbError(ora::Other, QStringLiteral("cannot read the declaration of a table: %1").arg(createSql));
    return QStringLiteral("CREATE TABLE ") + name + QLatin1Char(' ') + createSql.mid(open);
}

// "CREATE [UNIQUE] INDEX name ON ..." or "CREATE TRIGGER name ..." with the
// object placed in `owner`, as SQLite wants for an attached file.
QString inOwner(const QString& createSql, const QString& owner) {
    static const QRegularExpression head(
        QStringLiteral("^(CREATE\\s+(?:UNIQUE\\s+)?(?:INDEX|TRIGGER)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = head.match(createSql);
    if (!m.hasMatch())
        throw DbError(ora::Other, QStringLiteral("cannot read the declaration: %1").arg(createSql));
    return m.captured(1) + sqlIdentifier(owner, QStringLiteral("owner")) + QLatin1Char('.') +
           createSql.mid(m.capturedLength(1));
}

}  // namespace

QString SqliteDialect::schemaSql(Connection& c, const QString& owner, const QString& type, const QString& name) const {
    if (!ownerExists(c, owner))
        return {};
    return c
        .scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = ? AND upper(name) = ?")
                    .arg(sqlIdentifier(owner, QStringLiteral("owner"))),
                {type, name.trimmed().toUpper()})
        .toString();
}

bool SqliteDialect::objectExists(Connection& c, const QString& owner, const QString& type, const QString& name) const {
    if (!ownerExists(c, owner))
        return false;
    return c.exists(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = ? AND upper(name) = ?")
                        .arg(sqlIdentifier(owner, QStringLiteral("owner"))),
                    {type, name.trimmed().toUpper()});
}

bool SqliteDialect::tableExists(Connection& c, const QString& owner, const QString& table) const {
    return objectExists(c, owner, QStringLiteral("table"), table);
}

bool SqliteDialect::tempTableExists(Connection& c, const QString& table) const {
    return c.exists(QStringLiteral("SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND upper(name) = ?"),
                    {table.trimmed().toUpper()});
}

QStringList SqliteDialect::tables(Connection& c, const QString& owner) const {
    QStringList list;
    if (!ownerExists(c, owner))
        return list;
    auto q = c.query(QStringLiteral("SELECT upper(name) FROM %1.sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite_%' ORDER BY 1")
                         .arg(sqlIdentifier(owner, QStringLiteral("owner"))));
    while (q.next())
        list << q.text(0);
    list.removeAll(kSequenceTable);
    return list;
}

QStringList SqliteDialect::columns(Connection& c, const QString& owner, const QString& table) const {
    QStringList list;
    if (!ownerExists(c, owner))
        return list;
    auto q = c.query(QStringLiteral("SELECT upper(name) FROM pragma_table_info(?, ?) ORDER BY cid"),
                     {table.trimmed(), checkedIdentifier(owner, QStringLiteral("owner"))});
    while (q.next())
        list << q.text(0);
    return list;
}

QList<ColumnDef> SqliteDialect::columnTypes(Connection& c, const QString& owner, const QString& table) const {
    QList<ColumnDef> list;
    if (!ownerExists(c, owner))
        return list;
    auto q = c.query(QStringLiteral("SELECT upper(name), type FROM pragma_table_info(?, ?) ORDER BY cid"),
                     {table.trimmed(), checkedIdentifier(owner, QStringLiteral("owner"))});
    while (q.next()) {
        ColumnDef def;
        def.name = q.text(0);
        try {
            def.type = parseColumnType(q.text(1));
        } catch (const std::invalid_argument&) {
            // A type name of the engine's own: SQLite stores such a column as text.
            def.type.kind = ColumnType::Kind::Clob;
        }
        list << def;
    }
    return list;
}

bool SqliteDialect::indexExists(Connection& c, const QString& owner, const QString& index) const {
    return objectExists(c, owner, QStringLiteral("index"), index);
}

bool SqliteDialect::triggerExists(Connection& c, const QString& tableOwner, const QString& trigger) const {
    // A trigger lives in the file of its table.
    return objectExists(c, tableOwner, QStringLiteral("trigger"), trigger);
}

void SqliteDialect::disableTrigger(Connection& c, const QString& tableOwner, const QString&,
                                   const QString& trigger) const {
    // SQLite cannot disable a trigger: it goes.
    const QString name = checkedIdentifier(trigger, QStringLiteral("trigger"));
    if (triggerExists(c, tableOwner, name))
        c.execute(QStringLiteral("DROP TRIGGER %1").arg(qualified(tableOwner, name)));
}

// A trigger disabled here is gone: there is nothing to enable.
void SqliteDialect::enableTrigger(Connection&, const QString&, const QString&, const QString&) const {}

namespace {

// The triggers that hold a check, one per change that can break it; the
// update's fires whatever columns the statement sets.
const char* const kCheckEvents[][2] = {{"_I", "INSERT"}, {"_U", "UPDATE"}};

}  // namespace

bool SqliteDialect::checkExists(Connection& c, const QString& owner, const QString&, const QString& check) const {
    const QString name = checkedIdentifier(check, QStringLiteral("check name"));
    for (const auto& event : kCheckEvents)
        if (!triggerExists(c, owner, name + QLatin1String(event[0])))
            return false;
    return true;
}

void SqliteDialect::dropCheck(Connection& c, const QString& owner, const QString&, const QString& check) const {
    const QString name = checkedIdentifier(check, QStringLiteral("check name"));
    for (const auto& event : kCheckEvents)
        c.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(qualified(owner, name + QLatin1String(event[0]))));
}

void SqliteDialect::addCheck(Connection& c, const QString& owner, const QString& table, const QString& check,
                             const QString& condition) const {
    const QString name = checkedIdentifier(check, QStringLiteral("check name"));
    for (const auto& event : kCheckEvents) {
        const QString trigger = qualified(owner, name + QLatin1String(event[0]));
        c.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger));
        c.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW WHEN NOT COALESCE(%4, 1) BEGIN "
                                 "SELECT RAISE(ABORT, 'CHECK constraint failed: %5'); END")
                      .arg(trigger, QLatin1String(event[1]), sqlIdentifier(table, QStringLiteral("table name")),
                           condition.arg(QStringLiteral("NEW.")), name));
    }
}

bool SqliteDialect::procedureExists(Connection&, const QString&, const QString&) const {
    // SQLite keeps no stored procedures; their work is done by the program.
    return false;
}

bool SqliteDialect::sequenceExists(Connection& c, const QString& owner, const QString& sequence) const {
    if (!tableExists(c, owner, kSequenceTable))
        return false;
    return c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE SEQUENCE_NAME = ?").arg(qualified(owner, kSequenceTable)),
                    {checkedIdentifier(sequence, QStringLiteral("sequence"))});
}

QString SqliteDialect::typeSql(const ColumnType& type) const {
    // The Oracle declarations are kept: SQLite takes its column affinity from
    // them (VARCHAR2 -> text, NUMBER and DATE -> numeric, and dates stored as
    // text stay text), and a schema dump still reads like an Oracle-era one.
    return type.declaration();
}

QString SqliteDialect::defaultSql(const QString& literal) const {
    if (literal == QLatin1String("SYSDATE"))
        return QStringLiteral("(datetime('now', 'localtime'))");
    return literal;
}

std::optional<QString> SqliteDialect::rowKeySql(const ColumnDef& column) const {
    // An INTEGER PRIMARY KEY is the row id itself: the rows are stored in
    // its order, with no second tree to keep beside them. Without
    // AUTOINCREMENT, as the caller numbers every row.
    return sqlIdentifier(column.name, QStringLiteral("column name")) + QStringLiteral(" INTEGER PRIMARY KEY");
}

QString SqliteDialect::rowIdSql() const {
    // An INTEGER PRIMARY KEY names SQLite's row id, so it never changes; with
    // AUTOINCREMENT the id of a deleted row is never given to another.
    return QString::fromLatin1(kRowIdColumn) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
}

// SQLite enforces no declared length or precision, but the declaration is
// what the dictionary, a copy and a schema dump read, and a change of kind
// changes how values are stored: it follows the widening as on a server.
void SqliteDialect::widenColumn(Connection& c, const QString& owner, const QString& table,
                                const ColumnDef& column) const {
    const auto wider = widenedType(c, owner, table, column);
    if (!wider)
        return;
    const QString declaration = schemaSql(c, owner, QStringLiteral("table"), table);
    // The column's definition among the others: its name, then the type we wrote.
    const QRegularExpression definition(QStringLiteral("([(,]\\s*\"?%1\"?\\s+)([A-Za-z0-9_]+(?:\\s*\\([^)]*\\))?)")
                                            .arg(QRegularExpression::escape(column.name)),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto match = definition.match(declaration);
    if (!match.hasMatch())
        throw DbError(
            ora::Other,
            QStringLiteral("cannot read the declaration of %1 in %2").arg(column.name, qualified(owner, table)));
    QString reshaped = declaration;
    reshaped.replace(match.capturedStart(2), match.capturedLength(2), typeSql(*wider));
    rebuild(c, owner, table, reshaped, columns(c, owner, table).join(QStringLiteral(", ")));
}

void SqliteDialect::renameTable(Connection& c, const QString& owner, const QString& from, const QString& to) const {
    c.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                  .arg(qualified(owner, from), sqlIdentifier(to, QStringLiteral("table name"))));
}

void SqliteDialect::copyTable(Connection& c, const QString& sourceOwner, const QString& source,
                              const QString& targetOwner, const QString& target, bool withRows) const {
    const QString declaration = schemaSql(c, sourceOwner, QStringLiteral("table"), source);
    if (declaration.isEmpty())
        throw DbError(ora::NoSuchTable, QStringLiteral("no such table: %1").arg(qualified(sourceOwner, source)));
    // A copy is a plain table, as the server's CREATE TABLE ... AS SELECT makes
    // it: the source's row identity becomes a plain number, not a key.
    QString plain = declaration;
    plain.replace(rowIdSql(), QString::fromLatin1(kRowIdColumn) + QStringLiteral(" INTEGER"));
    c.execute(withTableName(plain, qualified(targetOwner, target)));
    if (withRows)
        c.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                      .arg(qualified(targetOwner, target), qualified(sourceOwner, source)));
}

void SqliteDialect::createIndex(Connection& c, const QString& owner, const QString& index, const QString& table,
                                const QStringList& columns, bool unique, bool caseless, const QString& where) const {
    c.execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
                  .arg(unique ? QStringLiteral("UNIQUE ") : QString(), qualified(owner, index),
                       sqlIdentifier(table, QStringLiteral("table name")), namesSql(columns, caseless),
                       where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
}

void SqliteDialect::dropIndex(Connection& c, const QString& owner, const QString& index) const {
    c.execute(QStringLiteral("DROP INDEX %1").arg(qualified(owner, index)));
}

bool SqliteDialect::fillsPagesTo(Connection&, const QString&, const QString&, int) const { return true; }

void SqliteDialect::fillPagesTo(Connection&, const QString&, const QString&, int) const {}

void SqliteDialect::rebuild(Connection& c, const QString& owner, const QString& table, const QString& declaration,
                            const QString& columns) const {
    QStringList dependents;
    {
        auto q = c.query(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type IN ('index', 'trigger') "
                                        "AND upper(tbl_name) = ? AND sql IS NOT NULL ORDER BY type")
                             .arg(sqlIdentifier(owner, QStringLiteral("owner"))),
                         {table.trimmed().toUpper()});
        while (q.next())
            dependents << q.text(0);
    }
    const QString rebuilt = checkedIdentifier(table, QStringLiteral("table name")) + QStringLiteral("__REBUILT");
    Transaction work(c);
    c.execute(withTableName(declaration, qualified(owner, rebuilt)));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
                  .arg(qualified(owner, rebuilt), columns, qualified(owner, table)));
    dropTable(c, owner, table);
    renameTable(c, owner, rebuilt, table);
    for (const QString& sql : dependents)
        c.execute(inOwner(sql, owner));
    work.commit();
}

void SqliteDialect::addRowId(Connection& c, const QString& owner, const QString& table) const {
    // The table is made anew with the key column, numbering its rows in their
    // present order.
    const QString declaration = schemaSql(c, owner, QStringLiteral("table"), table);
    if (declaration.isEmpty())
        throw DbError(ora::NoSuchTable, QStringLiteral("no such table: %1").arg(qualified(owner, table)));
    const qsizetype close = declaration.lastIndexOf(QLatin1Char(')'));
    rebuild(c, owner, table, declaration.left(close) + QStringLiteral(", ") + rowIdSql() + declaration.mid(close),
            columns(c, owner, table).join(QStringLiteral(", ")));
}

bool SqliteDialect::hasRowId(Connection& c, const QString& owner, const QString& table) const {
    return ownerExists(c, owner) &&
           c.exists(
               QStringLiteral("SELECT 1 FROM pragma_table_info(?, ?) WHERE upper(name) = ? AND pk = 1"),
               {table.trimmed(), checkedIdentifier(owner, QStringLiteral("owner")), QString::fromLatin1(kRowIdColumn)});
}

void SqliteDialect::createSequence(Connection& c, const QString& owner, const QString& sequence, qint64 start) const {
    if (!tableExists(c, owner, kSequenceTable))
        c.execute(
            QStringLiteral("CREATE TABLE %1 (SEQUENCE_NAME VARCHAR2(128) PRIMARY KEY, LAST_VALUE INTEGER NOT NULL, "
                           "INCREMENT_BY INTEGER NOT NULL)")
                .arg(qualified(owner, kSequenceTable)));
    try {
        c.execute(QStringLiteral("INSERT INTO %1 (SEQUENCE_NAME, LAST_VALUE, INCREMENT_BY) VALUES (?, ?, 1)")
                      .arg(qualified(owner, kSequenceTable)),
                  {checkedIdentifier(sequence, QStringLiteral("sequence")), start - 1});
    } catch (const DbError& e) {
        if (e.is(ora::UniqueViolated))
            throw DbError(
                ora::NameInUse,
                QStringLiteral("name is already used by an existing object: %1").arg(qualified(owner, sequence)));
        throw;
    }
}

qint64 SqliteDialect::nextVal(Connection& c, const QString& owner, const QString& sequence) const {
    // One statement under SQLite's write lock: two programs never draw the same value.
    const QVariant v = tableExists(c, owner, kSequenceTable)
                           ? c.scalar(QStringLiteral("UPDATE %1 SET LAST_VALUE = LAST_VALUE + INCREMENT_BY "
                                                     "WHERE SEQUENCE_NAME = ? RETURNING LAST_VALUE")
                                          .arg(qualified(owner, kSequenceTable)),
                                      {checkedIdentifier(sequence, QStringLiteral("sequence"))})
                           : QVariant();
    if (v.isNull())
        throw DbError(QStringLiteral("ORA-02289"),
                      QStringLiteral("sequence does not exist: %1").arg(qualified(owner, sequence)));
    return v.toLongLong();
}

QDateTime SqliteDialect::serverNow(Connection&) const {
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

FieldKind SqliteDialect::fieldKind(const QSqlQuery& query, int column, const QVariant& current) const {
    sqlite3_stmt* statement = sqliteStatement(query);
    const QString declared =
        statement ? QString::fromUtf8(sqlite3_column_decltype(statement, column)).toUpper() : QString();
    if (!declared.isEmpty()) {
        if (declared.startsWith(QLatin1String("DATE")) || declared.startsWith(QLatin1String("TIMESTAMP")))
            return FieldKind::Date;
        static const QRegularExpression numeric(QStringLiteral("NUMBER|INT|FLOAT|REAL|DOUBLE|NUMERIC|DECIMAL"));
        return declared.contains(numeric) ? FieldKind::Number : FieldKind::Text;
    }
    // An expression has no declaration: its value in the current row tells,
    // dates being stored as text of one fixed form.
    if (!current.isValid())
        return FieldKind::Text;
    switch (current.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return FieldKind::Number;
    default:
        static const QRegularExpression stored(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
        return stored.match(current.toString()).hasMatch() ? FieldKind::Date : FieldKind::Text;
    }
}

QString SqliteDialect::nextValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows) const {
    return nextNumberedValuesSql(c, owner, sequence, rows, QStringLiteral("ROW_NUMBER() OVER ()"));
}

QString SqliteDialect::nextNumberedValuesSql(Connection& c, const QString& owner, const QString& sequence, qint64 rows,
                                             const QString& rowNumber) const {
    if (!tableExists(c, owner, kSequenceTable))
        throw DbError(QStringLiteral("ORA-02289"),
                      QStringLiteral("sequence does not exist: %1").arg(qualified(owner, sequence)));
    const QVariant last = c.scalar(QStringLiteral("UPDATE %1 SET LAST_VALUE = LAST_VALUE + INCREMENT_BY * ? "
                                                  "WHERE SEQUENCE_NAME = ? RETURNING LAST_VALUE")
                                       .arg(qualified(owner, kSequenceTable)),
                                   {qMax<qint64>(rows, 0), checkedIdentifier(sequence, QStringLiteral("sequence"))});
    if (last.isNull())
        throw DbError(QStringLiteral("ORA-02289"),
                      QStringLiteral("sequence does not exist: %1").arg(qualified(owner, sequence)));
    return QStringLiteral("(%1 + %2)").arg(last.toLongLong() - qMax<qint64>(rows, 0)).arg(rowNumber);
}

bool SqliteDialect::tryLock(Connection&, const QString&) const { return true; }

bool SqliteDialect::tryLockShared(Connection&, const QString&) const { return true; }

void SqliteDialect::lock(Connection&, const QString&) const {
    // A transaction begins IMMEDIATE and so already holds the write lock of
    // every owner's file: nobody else can take any lock until it ends.
}

bool SqliteDialect::tryRunLock(Connection& c, const QString&) const {
    // The write lock, at once or not at all: no waiting behind a writer.
    c.execute(QStringLiteral("PRAGMA busy_timeout = 0"));
    bool taken = true;
    try {
        c.begin();
    } catch (const DbError& e) {
        if (!e.is(ora::ResourceBusy)) {
            c.execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
            throw;
        }
        taken = false;
    }
    c.execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    return taken;
}

void SqliteDialect::releaseRunLock(Connection& c, const QString&) const { c.commit(); }

DbError SqliteDialect::translate(const QSqlError& error, const QString& statement) const {
    const QString message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const int code = error.nativeErrorCode().toInt();
    const int primary = code & 0xff;
    auto has = [&](const char* text) { return message.contains(QLatin1String(text), Qt::CaseInsensitive); };
    const char* ora = ora::Other;
    if (has("no such table"))
        ora = ora::NoSuchTable;
    else if (has("no such column") || has("has no column named"))
        ora = ora::NoSuchColumn;
    else if (has("UNIQUE constraint failed") || code == 2067 || code == 1555)
        ora = ora::UniqueViolated;
    else if (has("NOT NULL constraint failed") || code == 1299)
        ora = ora::NullNotAllowed;
    else if (has("CHECK constraint failed") || code == 275 || code == 1811)  // CHECK, a trigger's RAISE
        ora = ora::CheckViolated;
    else if (has("duplicate column name"))
        ora = ora::DuplicateColumn;
    else if (has("already exists"))
        ora = ora::NameInUse;
    else if (primary == 5 || primary == 6)  // SQLITE_BUSY, SQLITE_LOCKED
        ora = ora::ResourceBusy;
    else if (primary == 14)  // SQLITE_CANTOPEN
        ora = ora::UnknownDataSource;
    else if (primary == 13)  // SQLITE_FULL
        ora = ora::DiskFull;
    else if (primary == 9)  // SQLITE_INTERRUPT: a time limit or a cancel, StatementLimit tells which
        ora = ora::Cancelled;
    // A table rebuilt under a view that reads it: "error in view V: no such
    // table: main.T" is the view's refusal, not a table missing.
    static const QRegularExpression view(QStringLiteral("error in view ([^:\\s]+):.*no such table:\\s*(\\S+)"));
    if (const QRegularExpressionMatch v = view.match(message); v.hasMatch())
        return DbError::fromEngine(
            QString::fromLatin1(ora::Other), message,
            readByViewInWords(QStringLiteral("table ") + v.captured(2).section(QLatin1Char('.'), -1).toUpper(),
                              v.captured(1)),
            statement);
    // "UNIQUE constraint failed: CLNTSEC.ITAXNO", "no such table: X.T"
    static const QRegularExpression named(
        QStringLiteral("(?:constraint failed|no such table|no such column|has no column named):\\s*(.*)$"));
    QString table;
    QStringList fields;
    if (const QRegularExpressionMatch m = named.match(message); m.hasMatch()) {
        const QStringList names = m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (has("no such table"))
            table = m.captured(1).trimmed();
        else
            for (const QString& name : names) {
                if (name.contains(QLatin1Char('.')))
                    table = name.trimmed().section(QLatin1Char('.'), -2, -2);
                fields << name;
            }
    }
    QString entry = entryInWords(statement, table, fields);
    if (ora == ora::DiskFull)
        entry = QStringLiteral("folder ") + QDir::toNativeSeparators(fullFolder()) +
                (entry.isEmpty() ? QString() : QStringLiteral(", ") + entry);
    return DbError::fromEngine(QString::fromLatin1(ora), message, entry, statement);
}

namespace {

// Where SQLite puts the temporary files that a session's work tables and
// large sorts spill to: the first of these folders that can be written.
QString temporaryFolder() {
    QStringList candidates;
    for (const char* variable : {"SQLITE_TMPDIR", "TMPDIR"})
        candidates << qEnvironmentVariable(variable);
    candidates << QStringLiteral("/var/tmp") << QStringLiteral("/usr/tmp") << QStringLiteral("/tmp");
    for (const QString& folder : candidates) {
        const QFileInfo info(folder);
        if (!folder.isEmpty() && info.isDir() && info.isWritable())
            return folder;
    }
    return {};
}

}  // namespace

QString SqliteDialect::fullFolder() const {
    // The owners' files are in the company folder; the temporary files fill
    // a disk of their own only where they lie on another, with less room.
    const QString temporary = temporaryFolder();
    const QStorageInfo company(folder_), spill(temporary);
    if (!temporary.isEmpty() && company.isValid() && spill.isValid() && spill.rootPath() != company.rootPath() &&
        spill.bytesAvailable() < company.bytesAvailable())
        return temporary;
    return folder_;
}

DbError SqliteDialect::translateOpenError(const QSqlError& error, const DataSource& source) const {
    return DbError(ora::UnknownDataSource,
                   QStringLiteral("could not open the company folder %1: %2").arg(source.folder, error.text()));
}

QString SqliteDialect::decimalSql(const QString& expr) const { return QStringLiteral("velto_decimal(%1)").arg(expr); }

QString SqliteDialect::doubleSql(const QString& expr) const { return expr; }

QString SqliteDialect::roundSql(const QString& expr, const QString& places, RoundingRule rule) const {
    if (rule == RoundingRule::HalfEven)
        throw std::logic_error("SQL rounds half away from zero or toward zero");
    return QStringLiteral("%1(%2, %3)")
        .arg(rule == RoundingRule::TowardZero ? QStringLiteral("velto_trunc") : QStringLiteral("velto_round"), expr,
             places);
}

void SqliteDialect::analyzeWorkTable(Connection&, const QString&) const {}

// A DELETE without a condition gives the table's pages back at once.
void SqliteDialect::emptyWorkTable(Connection& c, const QString& table) const {
    c.execute(QStringLiteral("DELETE FROM %1").arg(sqlIdentifier(table, QStringLiteral("table name"))));
}

namespace {

// The functions run several times a row over a day's trades, and most of
// what they are given is a stored amount that is already its own decimal
// value: a quantity, a price of four decimals, a rate of a slab. Such a
// value is the double nearest to a whole number of at most 15 digits over
// 10^places, which a product and a quotient tell (the quotient of two exact
// doubles being the nearest double, as the decimal text would read). Rounding
// it to `places` or taking it to 15 significant digits gives it back
// unchanged, so only the other values go through the decimal text.
bool isOwnDecimalValue(double value, int places) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (places < 0 || places >= int(std::size(kPowers)))
        return false;
    const double scaled = value * kPowers[places];
    if (!(std::fabs(scaled) < 1e15))
        return false;
    return std::nearbyint(scaled) / kPowers[places] == value;
}

// The places at which a value of this size still has 15 digits at most.
int placesWithin15Digits(double value) {
    const double magnitude = std::fabs(value);
    return magnitude < 1e3 ? 12 : (magnitude < 1e9 ? 6 : 0);
}

// velto_round(x, places), velto_trunc(x, places), velto_decimal(x): NULL stays NULL.
template <RoundingRule rule>
void roundFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const double value = sqlite3_value_double(argv[0]);
    const int places = sqlite3_value_int(argv[1]);
    sqlite3_result_double(context, isOwnDecimalValue(value, places) ? value : roundDecimal(value, places, rule));
}

void decimalFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const double value = sqlite3_value_double(argv[0]);
    sqlite3_result_double(context, isOwnDecimalValue(value, placesWithin15Digits(value)) ? value : decimalValue(value));
}

// velto_day(x): the day of text that begins "YYYY-MM-DD" (month 01-12, day
// 01-31), as days from 01-01-1970, counted as the engine's julianday counts
// a date of that form (a day past its month's end runs into the next, as
// there); NULL for anything else, which the engine's own date functions then
// read. A register of a month's bills asks for two days a bill, and the
// engine's functions copy the text out and parse it each time.
void dayFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT || sqlite3_value_bytes(argv[0]) < 10) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* text = sqlite3_value_text(argv[0]);
    int digits[10];
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            if (text[i] != '-') {
                sqlite3_result_null(context);
                return;
            }
        } else if (text[i] < '0' || text[i] > '9') {
            sqlite3_result_null(context);
            return;
        }
        digits[i] = text[i] - '0';
    }
    int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    int month = digits[5] * 10 + digits[6];
    const int day = digits[8] * 10 + digits[9];
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        sqlite3_result_null(context);
        return;
    }
    // The engine's own count (its computeJD), less its 2440587.5 for 01-01-1970.
    if (month <= 2) {
        --year;
        month += 12;
    }
    const int centuries = year / 100;
    const int leapCorrection = 2 - centuries + centuries / 4;
    const int yearDays = 36525 * (year + 4716) / 100;
    const int monthDays = 306001 * (month + 1) / 10000;
    sqlite3_result_int64(context, sqlite3_int64(yearDays) + monthDays + day + leapCorrection - 2442112);
}

sqlite3* connectionOf(const QVariant& handle) {
    sqlite3* db = sqliteConnection(handle);
    if (!db)
        throw DbError::notConnected();
    return db;
}

}  // namespace

void SqliteDialect::registerFunctions(const QVariant& handle) {
    sqlite3* db = connectionOf(handle);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const bool ok =
        sqlite3_create_function(db, "velto_round", 2, flags, nullptr, roundFunction<RoundingRule::HalfAwayFromZero>,
                                nullptr, nullptr) == SQLITE_OK &&
        sqlite3_create_function(db, "velto_trunc", 2, flags, nullptr, roundFunction<RoundingRule::TowardZero>, nullptr,
                                nullptr) == SQLITE_OK &&
        sqlite3_create_function(db, "velto_decimal", 1, flags, nullptr, decimalFunction, nullptr, nullptr) ==
            SQLITE_OK &&
        sqlite3_create_function(db, "velto_day", 1, flags, nullptr, dayFunction, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        throw DbError(ora::Other, QString::fromUtf8(sqlite3_errmsg(db)));
}

// The limit is the connection's own and costs no statement; SQLite starts
// the workers only for a sort too big for one run in memory.
int SqliteDialect::allowSortWorkers(const QVariant& handle, int workers) const {
    return sqlite3_limit(connectionOf(handle), SQLITE_LIMIT_WORKER_THREADS, workers);
}

// A setting of the connection, costing no statement; a change makes the
// statements prepared before compile again, with or without the triggers.
bool SqliteDialect::allowRowTriggers(const QVariant& handle, bool allow) const {
    sqlite3* db = connectionOf(handle);
    int before = 0;
    int now = 0;
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &before) != SQLITE_OK ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, allow ? 1 : 0, &now) != SQLITE_OK || now != int(allow))
        throw DbError(ora::Other, QStringLiteral("the row triggers cannot be switched %1").arg(allow ? "on" : "off"));
    return before != 0;
}

// The temporary schema's page cache holds the session's work tables; a
// negative size counts KiB, a positive one pages.
int SqliteDialect::boundWorkTableMemory(Connection& c, int kib) const {
    const qint64 before = c.scalar(QStringLiteral("PRAGMA temp.cache_size")).toLongLong();
    c.execute(QStringLiteral("PRAGMA temp.cache_size = %1").arg(-qint64(kib)));
    if (before <= 0)
        return int(-before);
    return int(before * c.scalar(QStringLiteral("PRAGMA temp.page_size")).toLongLong() / 1024);
}

bool SqliteDialect::useDayWorkMemory(Connection&, bool) const { return false; }

// Text compares by its bytes already (BINARY).
QString SqliteDialect::dayNumberSql(const QString& expr) const {
    // Every stored day and stamp begins with its day as YYYY-MM-DD: the day
    // alone is read, without date() writing it out as text once more, and
    // velto_day counts it without the copy; the engine reads what it does
    // not know.
    return QStringLiteral("COALESCE(velto_day(%1), CAST(julianday(SUBSTR(%1, 1, 10)) - 2440587.5 AS INTEGER))")
        .arg(expr);
}

QString SqliteDialect::dateTextSql(const QString& expr) const { return expr; }

QString SqliteDialect::decimalTextSql(const QString& expr) const { return expr; }

QString SqliteDialect::binaryText(const QString& expr) const { return expr; }

}  // namespace velto::db
