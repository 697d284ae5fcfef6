#include "AuditLog.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/RowJournal.h"
#include "platform/db/RowTriggersOff.h"

#include <tuple>

namespace velto {

namespace {

const QString kLogSequence = QStringLiteral("LOGSERIAL");

struct JournalTable {
    const char* name;
    const char* columns;
};

const JournalTable kJournalTables[] = {
    {"MASTER_LOG",
     "(LOG_ID NUMBER NOT NULL, LOG_USER VARCHAR2(50), LOG_IP VARCHAR2(200), LOG_ACTION VARCHAR2(1), LOG_DATE DATE, "
     "LOG_TABLE_NAME VARCHAR2(50), LOG_APP VARCHAR2(256), CLIENT_CODE VARCHAR2(20))"},
    {"MASTER_LOG_DETAIL", "(LOG_ID NUMBER, COL_NAME VARCHAR2(50), OLD_VALUE VARCHAR2(500), NEW_VALUE VARCHAR2(500))"},
    {"USER_ACTIVITY_LOG",
     "(LOG_ID NUMBER NOT NULL, LOG_USER VARCHAR2(50), LOG_IP VARCHAR2(200), LOG_TOPIC VARCHAR2(200), LOG_DATE DATE, "
     "LOG_APP VARCHAR2(256), LOG_DESC VARCHAR2(500))"},
};

// The journalled tables and the column that names the client of a row.
struct JournalledTable {
    const char* name;
    const char* clientCode;
};

const JournalledTable kJournalledTables[] = {
    {"CUPARTYMST", "PAR_CODE"},
    {"CUPARTYMST_FIXES", "PARTY_CD"},
};

}  // namespace

void CreateContextPackage(const Session& s) {
    auto& c = s.db();
    c.dialect().createSessionContext(c, s.user);
}

void SetSessionContext(const Session& s, const QString& name, const QString& value) {
    s.db().setSessionContext(name, value);
}

void SetupAuditLog(const Session& s) { setupAuditLog(s.db(), s.user); }

void setupAuditLog(db::Connection& c, const QString& owner) {
    const auto& dialect = c.dialect();
    for (const JournalTable& table : kJournalTables) {
        if (dialect.tableExists(c, owner, QString::fromLatin1(table.name)))
            continue;
        dialect.createTable(c, owner, QString::fromLatin1(table.name),
                            db::parseColumnList(QString::fromLatin1(table.columns)));
        if (qstrcmp(table.name, "MASTER_LOG") == 0)
            dialect.createIndex(c, owner, QStringLiteral("MASTER_LOG_PK"), QStringLiteral("MASTER_LOG"),
                                {QStringLiteral("LOG_ID")}, true);
    }
    // The change-log viewers read the journal by day and a header's columns
    // by its id; older installations made the tables without these.
    for (const auto& [index, table, column] : {std::tuple{"MASTER_LOG_DATE_IDX", "MASTER_LOG", "LOG_DATE"},
                                               std::tuple{"MASTER_LOG_DETAIL_ID_IDX", "MASTER_LOG_DETAIL", "LOG_ID"}})
        if (!dialect.indexExists(c, owner, QString::fromLatin1(index)))
            dialect.createIndex(c, owner, QString::fromLatin1(index), QString::fromLatin1(table),
                                {QString::fromLatin1(column)}, false);
    if (!dialect.sequenceExists(c, owner, kLogSequence))
        dialect.createSequence(c, owner, kLogSequence, 1);
    dialect.createSessionContext(c, owner);
    for (const JournalledTable& table : kJournalledTables)
        dialect.createRowJournal(c, owner, QString::fromLatin1(table.name), QString::fromLatin1(table.clientCode));
}

namespace {
const QString kRowJournal = QStringLiteral("VT_ROW_JOURNAL");

QString text(const QString& expr) { return QStringLiteral("CAST(%1 AS VARCHAR(500))").arg(expr); }

QString oldText(qsizetype column) { return QStringLiteral("OLD_%1").arg(column + 1); }
QString newText(qsizetype column) { return QStringLiteral("NEW_%1").arg(column + 1); }
}  // namespace

void prepareRowJournal(const Session& s, qsizetype columns) {
    db::Connection& c = s.db();
    // Each row's texts travel with its number: the detail rows are read from
    // here, not from the journalled rows joined back to their numbers.
    QStringList definition{QStringLiteral("LOG_ID NUMBER(14)"), QStringLiteral("CLIENT_CODE VARCHAR2(20)")};
    for (qsizetype i = 0; i < columns; ++i)
        definition << oldText(i) + QStringLiteral(" VARCHAR2(500)") << newText(i) + QStringLiteral(" VARCHAR2(500)");
    // Where a block of numbers is reserved ahead, the rows are numbered by
    // their row ids here once the insert has counted them.
    c.dialect().replaceTempTable(c, kRowJournal,
                                 db::parseColumnList(QStringLiteral("(%1)").arg(definition.join(QStringLiteral(", ")))),
                                 c.dialect().reservesValuesAhead());
}

void JournalRows(const Session& s, const RowJournal& j) {
    db::Connection& c = s.db();
    const auto& dialect = c.dialect();
    // A block reserved ahead is reserved once the insert has counted the
    // rows, which then take their numbers in the order they came in: counted
    // first they would be read twice, and numbered by a window held aside.
    const bool numberedAfter = dialect.reservesValuesAhead();
    const bool details = !j.columns.isEmpty() && j.action != QLatin1String("I");
    QStringList columns{QStringLiteral("LOG_ID"), QStringLiteral("CLIENT_CODE")};
    QStringList values{numberedAfter ? QStringLiteral("NULL") : dialect.nextValuesSql(c, s.user, kLogSequence, 0),
                       QStringLiteral("SUBSTR(%1, 1, 20)").arg(text(j.clientSql))};
    for (qsizetype i = 0; details && i < j.columns.size(); ++i) {
        const RowJournal::Column& column = j.columns[i];
        columns << oldText(i) << newText(i);
        values << (column.oldSql.isEmpty() ? QStringLiteral("NULL") : text(column.oldSql))
               << (column.newSql.isEmpty() ? QStringLiteral("NULL") : text(column.newSql));
    }
    c.execute(QStringLiteral("DELETE FROM %1").arg(kRowJournal));
    const int rows = c.execute(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3%4")
            .arg(kRowJournal, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), j.rowsSql),
        j.params);
    if (rows == 0)
        return;
    // A row's number, taken as the journal is written rather than written
    // into every work row first.
    const QString logId = numberedAfter
                              ? dialect.nextNumberedValuesSql(c, s.user, kLogSequence, rows,
                                                              QStringLiteral("J.%1 - (SELECT MIN(W.%1) FROM %2 W) + 1")
                                                                  .arg(QLatin1String(db::kRowIdColumn), kRowJournal))
                              : QStringLiteral("J.LOG_ID");
    const auto& context = c.sessionContext();
    c.execute(QStringLiteral("INSERT INTO %1 (LOG_ID, LOG_USER, LOG_IP, LOG_ACTION, LOG_DATE, LOG_TABLE_NAME, LOG_APP, "
                             "CLIENT_CODE) SELECT %3, ?, ?, ?, ?, ?, ?, J.CLIENT_CODE FROM %2 J")
                  .arg(db::qualified(s.user, QStringLiteral("MASTER_LOG")), kRowJournal, logId),
              {context.value(QLatin1String(kContextUser), QStringLiteral("SQL")),
               context.value(QLatin1String(kContextMachine)), j.action, c.serverNow(), j.tableName,
               context.value(QLatin1String(kContextProgram), QLatin1String(kProgramName))});
    if (!details)
        return;
    QStringList changed;
    db::Params names;
    for (qsizetype i = 0; i < j.columns.size(); ++i) {
        changed << QStringLiteral(
                       "SELECT %4, CAST(? AS VARCHAR(50)), J.%1, J.%2 FROM %3 J WHERE (J.%1 IS NULL AND J.%2 "
                       "IS NOT NULL) OR (J.%1 IS NOT NULL AND J.%2 IS NULL) OR J.%1 <> J.%2")
                       .arg(oldText(i), newText(i), kRowJournal, logId);
        names.add(j.columns[i].name);
    }
    c.execute(QStringLiteral("INSERT INTO %1 (LOG_ID, COL_NAME, OLD_VALUE, NEW_VALUE) %2")
                  .arg(db::qualified(s.user, QStringLiteral("MASTER_LOG_DETAIL")),
                       changed.join(QStringLiteral(" UNION ALL "))),
              names);
}

namespace {

// Names `table` as journalled by the running statement (none: every row
// journal at work again), in the session context where the engine's row
// journal reads it. The context rows of an embedded database belong to the
// transaction, and a server undoes the setting with the transaction, so a
// failed change leaves nothing standing aside.
void standAside(db::Connection& c, const QString& table) {
    const auto& dialect = c.dialect();
    const QString attribute = QLatin1String(db::kJournalledByStatement);
    dialect.setSessionContext(c, attribute, table);
    QMap<QString, QString> context = c.sessionContext();
    if (!table.isEmpty())
        context.insert(attribute, table);
    for (const QString& owner : dialect.sessionContextOwners(c))
        dialect.writeSessionContext(c, owner, context);
}

}  // namespace

int ChangeJournalled(const Session& s, const RowJournal& journal, const QString& change, const db::Params& params) {
    db::Connection& c = s.db();
    if (!c.inTransaction())
        throw db::DbError(db::ora::Other, QStringLiteral("a journalled change runs inside a transaction"));
    JournalRows(s, journal);
    standAside(c, journal.tableName);
    int changed = 0;
    {
        // Where the engine can run the statement without its row triggers,
        // they are not even called to find that the table stands aside: over
        // a registration's marks the calls alone cost a quarter of the
        // statement. It changes the journalled table alone, whose only
        // triggers are its journal's.
        const db::RowTriggersOff off(c);
        changed = c.execute(change, params);
    }
    standAside(c, QString());
    return changed;
}

void WriteActivityLog(const Session& s, const QString& topic, const QString& description) {
    const auto& context = s.db().sessionContext();
    WriteActivityLogOf(s, context.value(QLatin1String(kContextUser), QStringLiteral("SQL")),
                       context.value(QLatin1String(kContextMachine)), topic, description);
}

void WriteActivityLogOf(const Session& s, const QString& user, const QString& machine, const QString& topic,
                        const QString& description) {
    auto& c = s.db();
    c.execute(
        QStringLiteral("INSERT INTO %1 (LOG_ID, LOG_USER, LOG_IP, LOG_TOPIC, LOG_DATE, LOG_APP, LOG_DESC) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .arg(s.table(tables::USER_ACTIVITY_LOG)),
        {c.nextVal(s.user, kLogSequence), user.left(50), machine.left(200), topic.left(200), c.serverNow(),
         c.sessionContext().value(QLatin1String(kContextProgram), QLatin1String(kProgramName)), description.left(500)});
}

}  // namespace velto
