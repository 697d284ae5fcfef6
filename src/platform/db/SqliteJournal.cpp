// The session context and the row journal of an embedded company database.
// A trigger of an owner's file can only reach tables of that file, so the
// context table, the journal tables and the sequence table all live there.
// A statement that journals its own rows names its table in the context
// under kJournalledByStatement, and the triggers let those rows pass.

#include "Connection.h"
#include "Identifier.h"
#include "RowJournal.h"
#include "SqliteDialect.h"

namespace velto::db {

namespace {

const QString kContextTable = QStringLiteral("BOPARAM_CTX");
const QString kLogSequence = QStringLiteral("LOGSERIAL");

// The result is SQL text, not a value: a scalar subquery that is evaluated each time a trigger
// fires, so one trigger serves whichever session context is in the table at that moment. An
// attribute with no row gives NULL. The table is named without its owner because a trigger looks
// names up in its own file.
QString contextValue(const char* attribute) {
    return QStringLiteral("(SELECT VALUE FROM %1 WHERE ATTRIBUTE = %2 LIMIT 1)")
        .arg(kContextTable, nameLiteral(QLatin1String(attribute)));
}

// Reads the sequence without advancing it, so it gives the right id only after masterRow's UPDATE
// in the same trigger body. That is how detail rows get the LOG_ID of their master row.
QString currentLogId() {
    return QStringLiteral("(SELECT LAST_VALUE FROM %1 WHERE SEQUENCE_NAME = %2)")
        .arg(QLatin1String(kSqliteSequenceTable), nameLiteral(kLogSequence));
}

// A column's value as the journal writes it: dates as "DD-MM-YYYY HH24:MI:SS",
// everything else as its text.
QString journalText(const QString& reference, const QString& declaredType) {
    // strftime gives NULL for text it cannot read as a date; COALESCE then journals that text as
    // it stands, and only a stored NULL stays NULL. The prefix test also takes types such as
    // TIMESTAMP(6), and relies on the type being in upper case.
    if (declaredType.startsWith(QLatin1String("DATE")) || declaredType.startsWith(QLatin1String("TIMESTAMP")))
        return QStringLiteral("COALESCE(strftime('%d-%m-%Y %H:%M:%S', %1), CAST(%1 AS TEXT))").arg(reference);
    return QStringLiteral("CAST(%1 AS TEXT)").arg(reference);
}

struct JournalColumn {
    QString name;  // checked, upper case
    QString type;  // declared type, upper case
};

QList<JournalColumn> journalColumns(Connection& c, const QString& owner, const QString& table) {
    QList<JournalColumn> list;
    // A table that does not exist gives no rows here rather than an error, which createRowJournal
    // turns into its own.
    auto q = c.query(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?, ?) ORDER BY cid"),
                     {table, checkedIdentifier(owner, QStringLiteral("owner"))});
    while (q.next())
        list.append({checkedIdentifier(q.text(0), QStringLiteral("column name")), q.text(1)});
    return list;
}

}  // namespace

void SqliteDialect::createSessionContext(Connection& c, const QString& owner) const {
    if (!tableExists(c, owner, kContextTable))
        createTable(c, owner, kContextTable,
                    parseColumnList(QStringLiteral("(ATTRIBUTE VARCHAR2(30), VALUE VARCHAR2(500))")));
}

void SqliteDialect::setSessionContext(Connection&, const QString&, const QString&) const {
    // Nothing to tell the database: the connection carries the context into
    // each write transaction.
}

QStringList SqliteDialect::sessionContextOwners(Connection& c) const {
    QStringList list;
    // Owners without the table are left out, since the DELETE in writeSessionContext would fail on
    // them.
    for (const QString& owner : owners(c))
        if (tableExists(c, owner, kContextTable))
            list << owner;
    return list;
}

void SqliteDialect::writeSessionContext(Connection& c, const QString& owner,
                                        const QMap<QString, QString>& context) const {
    const QString table = qualified(owner, kContextTable);
    // The context is replaced as a whole: an attribute missing from the new map must not linger,
    // or a leftover kJournalledByStatement row would keep the triggers of that table silent.
    c.execute(QStringLiteral("DELETE FROM %1").arg(table));
    for (auto it = context.begin(); it != context.end(); ++it)
        c.execute(QStringLiteral("INSERT INTO %1 (ATTRIBUTE, VALUE) VALUES (?, ?)").arg(table), {it.key(), it.value()});
}

void SqliteDialect::createRowJournal(Connection& c, const QString& owner, const QString& table,
                                     const QString& keyColumn) const {
    const QString tableName = checkedIdentifier(table, QStringLiteral("table name"));
    const QString key = sqlIdentifier(keyColumn, QStringLiteral("key column"));
    const QList<JournalColumn> columns = journalColumns(c, owner, tableName);
    // Checked before the first DROP TRIGGER, so a wrong table name leaves the existing triggers
    // alone.
    if (columns.isEmpty())
        throw DbError(ora::NoSuchTable, QStringLiteral("no such table: %1").arg(qualified(owner, tableName)));

    // Builds the two statements that open every trigger body. The UPDATE must come first: with
    // LAST_VALUE 41 and INCREMENT_BY 1 it stores 42, and the INSERT then reads 42 back as LOG_ID.
    // `row` is "new" or "old", whichever the event has, and supplies the key value. A change made
    // with no USER_NAME in the context is logged as 'SQL'.
    auto masterRow = [&](const char* action, const char* row) {
        return QStringLiteral(
                   "UPDATE %1 SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE SEQUENCE_NAME = %2;\n"
                   "INSERT INTO MASTER_LOG (LOG_ID, LOG_USER, LOG_IP, LOG_ACTION, LOG_DATE, LOG_TABLE_NAME, LOG_APP, "
                   "CLIENT_CODE)\n"
                   "SELECT LAST_VALUE, COALESCE(%3, 'SQL'), %4, %5, datetime('now', 'localtime'), %6, %7, "
                   "substr(CAST(%8.%9 AS TEXT), 1, 20) FROM %1 WHERE SEQUENCE_NAME = %2;\n")
            .arg(QLatin1String(kSqliteSequenceTable), nameLiteral(kLogSequence), contextValue("USER_NAME"),
                 contextValue("MACHINE"), nameLiteral(QLatin1String(action)), nameLiteral(tableName),
                 contextValue("PROGRAM"), QLatin1String(row), key);
    };
    // One detail row per column whose journal text `keep` selects.
    auto detailRows = [&](const QString& keep) {
        QStringList values;
        for (const JournalColumn& column : columns) {
            const QString name = sqlIdentifier(column.name);
            values << QStringLiteral("SELECT %1 AS COL, %2 AS OLD_TEXT, %3 AS NEW_TEXT")
                          .arg(nameLiteral(column.name), journalText(QStringLiteral("old.") + name, column.type),
                               journalText(QStringLiteral("new.") + name, column.type));
        }
        // `keep` compares the full texts, and only the written values are cut to 500 characters: a
        // change at character 600 is still journalled, though both values then read the same.
        return QStringLiteral(
                   "INSERT INTO MASTER_LOG_DETAIL (LOG_ID, COL_NAME, OLD_VALUE, NEW_VALUE)\n"
                   "SELECT %1, COL, substr(OLD_TEXT, 1, 500), substr(NEW_TEXT, 1, 500) FROM (\n%2) "
                   "WHERE %3;\n")
            .arg(currentLogId(), values.join(QStringLiteral("\nUNION ALL ")), keep);
    };
    // The old row's values on delete; no new row there.
    auto deletedRows = [&] {
        // Built apart from detailRows because SQLite rejects a reference to new in a DELETE
        // trigger. Columns that were NULL get no row.
        QStringList values;
        for (const JournalColumn& column : columns)
            values << QStringLiteral("SELECT %1 AS COL, %2 AS OLD_TEXT")
                          .arg(nameLiteral(column.name),
                               journalText(QStringLiteral("old.") + sqlIdentifier(column.name), column.type));
        return QStringLiteral(
                   "INSERT INTO MASTER_LOG_DETAIL (LOG_ID, COL_NAME, OLD_VALUE, NEW_VALUE)\n"
                   "SELECT %1, COL, substr(OLD_TEXT, 1, 500), NULL FROM (\n%2) WHERE OLD_TEXT IS NOT NULL;\n")
            .arg(currentLogId(), values.join(QStringLiteral("\nUNION ALL ")));
    };

    struct Trigger {
        QString suffix;
        const char* event;
        QString body;
    };
    // An insert writes the master row alone. For an update, IS NOT treats NULL as a comparable
    // value: NULL to 'A' is journalled, NULL to NULL is not, whereas <> would miss the first. An
    // update that changes no column's text still leaves its master row.
    const QList<Trigger> triggers = {
        {QStringLiteral("_LOGWR_INS"), "INSERT", masterRow("I", "new")},
        {QStringLiteral("_LOGWR"), "UPDATE",
         masterRow("U", "old") + detailRows(QStringLiteral("OLD_TEXT IS NOT NEW_TEXT"))},
        {QStringLiteral("_LOGWR_DEL"), "DELETE", masterRow("D", "old") + deletedRows()},
    };
    // The value is compared with the checked table name, so a statement that journals its own rows
    // silences the triggers of that one table and of no other.
    const QString journalled =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE ATTRIBUTE = %2 AND VALUE = %3)")
            .arg(kContextTable, nameLiteral(QLatin1String(kJournalledByStatement)), nameLiteral(tableName));
    // The column list is fixed in the trigger text when it is made. Dropping and creating again
    // lets a repeated call pick up columns added to the table since.
    for (const Trigger& trigger : triggers) {
        const QString name = qualified(owner, tableName + trigger.suffix);
        c.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
        // Only the trigger's name carries the owner; that places it in the owner's file, and the
        // table after ON is found there. The values go in through one arg call, so a percent sign
        // inside the body, as in the strftime format, is not taken for a place marker.
        c.execute(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW WHEN %4 BEGIN\n%5END")
                      .arg(name, QLatin1String(trigger.event), sqlIdentifier(tableName), journalled, trigger.body));
    }
}

}  // namespace velto::db
