#include "AuditLog.h"

#include "platform/db/Dialect.h"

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
    {"MASTER_LOG_DETAIL",
     "(LOG_ID NUMBER, COL_NAME VARCHAR2(50), OLD_VALUE VARCHAR2(500), NEW_VALUE VARCHAR2(500))"},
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
    if (!dialect.sequenceExists(c, owner, kLogSequence))
        dialect.createSequence(c, owner, kLogSequence, 1);
    dialect.createSessionContext(c, owner);
    for (const JournalledTable& table : kJournalledTables)
        dialect.createRowJournal(c, owner, QString::fromLatin1(table.name), QString::fromLatin1(table.clientCode));
}

void WriteActivityLog(const Session& s, const QString& topic, const QString& description) {
    auto& c = s.db();
    const auto& context = c.sessionContext();
    c.execute(QStringLiteral("INSERT INTO %1 (LOG_ID, LOG_USER, LOG_IP, LOG_TOPIC, LOG_DATE, LOG_APP, LOG_DESC) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)")
                  .arg(s.table(tables::USER_ACTIVITY_LOG)),
              {c.nextVal(s.user, kLogSequence), context.value(QLatin1String(kContextUser), QStringLiteral("SQL")),
               context.value(QLatin1String(kContextMachine)), topic.left(200), c.serverNow(),
               context.value(QLatin1String(kContextProgram), QLatin1String(kProgramName)), description.left(500)});
}

}  // namespace velto
