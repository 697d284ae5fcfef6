// The session context and the row journal on a PostgreSQL server: the
// context lives in settings of the session ("velto.user_name"...), and one
// trigger function per owner journals every table it is put on, reading the
// table's columns as they are when the row changes. A statement that
// journals its own rows names its table in the session setting of
// kJournalledByStatement, and the trigger's condition, checked without
// calling the function, lets those rows pass.

#include "Connection.h"
#include "Identifier.h"
#include "PostgresDialect.h"
#include "RowJournal.h"

namespace velto::db {

namespace {

const QString kJournalFunction = QStringLiteral("VELTO_ROW_JOURNAL");

QString settingName(const QString& attribute) { return QStringLiteral("velto.") + attribute.toLower(); }

QString journalFunctionSql(const QString& owner) {
    return QStringLiteral(R"(CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $journal$
DECLARE
    v_old jsonb;
    v_new jsonb;
    v_action varchar(1);
    v_id numeric;
    v_column record;
    v_old_text text;
    v_new_text text;
BEGIN
    IF TG_OP = 'INSERT' THEN
        v_action := 'I';
    ELSIF TG_OP = 'UPDATE' THEN
        v_action := 'U';
    ELSE
        v_action := 'D';
    END IF;
    IF TG_OP <> 'INSERT' THEN
        v_old := to_jsonb(OLD);
    END IF;
    IF TG_OP <> 'DELETE' THEN
        v_new := to_jsonb(NEW);
    END IF;
    v_id := nextval(%2);
    INSERT INTO %3 (LOG_ID, LOG_USER, LOG_IP, LOG_ACTION, LOG_DATE, LOG_TABLE_NAME, LOG_APP, CLIENT_CODE)
    VALUES (v_id,
            COALESCE(NULLIF(current_setting('velto.user_name', true), ''), 'SQL'),
            COALESCE(NULLIF(current_setting('velto.machine', true), ''), host(inet_client_addr())),
            v_action, LOCALTIMESTAMP(0), upper(TG_TABLE_NAME),
            COALESCE(NULLIF(current_setting('velto.program', true), ''), current_setting('application_name')),
            left(CASE WHEN v_action = 'I' THEN v_new ELSE v_old END ->> lower(TG_ARGV[0]), 20));
    IF v_action = 'I' THEN
        RETURN NULL;
    END IF;
    FOR v_column IN SELECT a.attname::text AS name, a.atttypid AS type FROM pg_catalog.pg_attribute a
                    WHERE a.attrelid = TG_RELID AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum LOOP
        v_old_text := v_old ->> v_column.name;
        v_new_text := v_new ->> v_column.name;
        IF v_column.type IN ('timestamp'::regtype, 'timestamptz'::regtype, 'date'::regtype) THEN
            v_old_text := to_char(v_old_text::timestamp, 'DD-MM-YYYY HH24:MI:SS');
            v_new_text := to_char(v_new_text::timestamp, 'DD-MM-YYYY HH24:MI:SS');
        ELSIF v_column.type = 'numeric'::regtype THEN
            v_old_text := trim_scale(v_old_text::numeric)::text;
            v_new_text := trim_scale(v_new_text::numeric)::text;
        END IF;
        IF (v_action = 'U' AND v_old_text IS DISTINCT FROM v_new_text)
           OR (v_action = 'D' AND v_old_text IS NOT NULL) THEN
            INSERT INTO %4 (LOG_ID, COL_NAME, OLD_VALUE, NEW_VALUE)
            VALUES (v_id, upper(v_column.name), left(v_old_text, 500), left(v_new_text, 500));
        END IF;
    END LOOP;
    RETURN NULL;
END
$journal$)")
        .arg(qualified(owner, kJournalFunction), nameLiteral(qualified(owner, QStringLiteral("LOGSERIAL"))),
             qualified(owner, QStringLiteral("MASTER_LOG")), qualified(owner, QStringLiteral("MASTER_LOG_DETAIL")));
}

}  // namespace

void PostgresDialect::createSessionContext(Connection&, const QString&) const {
    // Settings of a session need no table: the server keeps them per session.
}

void PostgresDialect::setSessionContext(Connection& c, const QString& name, const QString& value) const {
    c.scalar(QStringLiteral("SELECT set_config(?, ?, false)"), {settingName(name), value});
}

QStringList PostgresDialect::sessionContextOwners(Connection&) const { return {}; }

void PostgresDialect::writeSessionContext(Connection&, const QString&, const QMap<QString, QString>&) const {}

void PostgresDialect::createRowJournal(Connection& c, const QString& owner, const QString& table,
                                       const QString& keyColumn) const {
    const QString key = checkedIdentifier(keyColumn, QStringLiteral("key column"));
    c.execute(journalFunctionSql(owner));
    const QString tableName = checkedIdentifier(table, QStringLiteral("table name"));
    c.execute(QStringLiteral("CREATE OR REPLACE TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE ON %2 FOR EACH ROW "
                             "WHEN (current_setting(%5, true) IS DISTINCT FROM %6) EXECUTE FUNCTION %3(%4)")
                  .arg(sqlIdentifier(tableName + QStringLiteral("_LOGWR")), qualified(owner, table),
                       qualified(owner, kJournalFunction), nameLiteral(key),
                       nameLiteral(settingName(QLatin1String(kJournalledByStatement))), nameLiteral(tableName)));
}

}  // namespace velto::db
