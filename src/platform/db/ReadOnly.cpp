#include "ReadOnly.h"

#include "Dialect.h"
#include "DriverHandles.h"
#include "Identifier.h"
#include "ProgramReads.h"
#include "RoleRights.h"

#include <QRegularExpression>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace velto::db {

struct ConfinedReads::Guard {
    ReadRights rights;
    bool dictionary = false;  // while the statement's program is judged
    QString refused;
};

namespace {

QSet<QString> upperCased(const QStringList& names) {
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toUpper());
    return set;
}

QString hiddenColumn(const QString& table, const QString& column) {
    return (table + QLatin1Char('.') + column).toUpper();
}

// The hidden columns of `table`, as a refusal names them: every one of the
// table's, as a server refuses the table for them all ("MSGSETUP.POP3PWD,
// MSGSETUP.SMTPPWD"). Empty for a table read whole.
QString hiddenOf(const QSet<QString>& hidden, const QString& table) {
    const QString prefix = hiddenColumn(table, {});
    QStringList columns;
    for (const QString& column : hidden)
        if (column.startsWith(prefix))
            columns << column;
    columns.sort();
    return columns.join(QStringLiteral(", "));
}

// Called by SQLite for most tables, columns, functions and commands a
// statement asks for while it is prepared. A read names the table and the
// column, whatever the statement's spelling (a star, a subquery, a view, a
// function's argument); what it is not asked of, the statement's program
// shows (see ProgramReads).
int authorize(void* data, int action, const char* first, const char* second, const char* database, const char*) {
    auto* guard = static_cast<ConfinedReads::Guard*>(data);
    if (guard->dictionary)
        return SQLITE_OK;
    const ReadRights& rights = guard->rights;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:  // query_only keeps every function from writing
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ: {
        const QString table = QString::fromUtf8(first);
        if (!database || QString::fromUtf8(database).compare(rights.schema, Qt::CaseInsensitive) != 0 ||
            !rights.tables.contains(table.toUpper())) {
            guard->refused = table;
            return SQLITE_DENY;
        }
        if (!rights.hidden.contains(hiddenColumn(table, QString::fromUtf8(second))))
            return SQLITE_OK;
        guard->refused = hiddenOf(rights.hidden, table);
        return SQLITE_DENY;
    }
    default:
        guard->refused = first ? QString::fromUtf8(first) : QStringLiteral("the statement");
        return SQLITE_DENY;
    }
}

bool roleExists(Connection& c, const QString& role) {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {role});
}

// What the server keeps of `password` for `role`: its SCRAM verifier, made on
// this side, so that no statement log of the server ever holds the password.
QString passwordVerifier(pg_conn* connection, const QString& role, const QString& password) {
    if (!connection)
        throw DbError(ora::NotConnected, QStringLiteral("The server's connection is not open"));
    char* verifier =
        PQencryptPasswordConn(connection, password.toUtf8().constData(), role.toUtf8().constData(), "scram-sha-256");
    if (!verifier)
        throw DbError(ora::Other, QStringLiteral("The password of %1 could not be prepared: %2")
                                      .arg(role, QString::fromUtf8(PQerrorMessage(connection)).trimmed()));
    const QString text = QString::fromLatin1(verifier);
    PQfreemem(verifier);
    return text;
}

// The roles `role` is a member of, named in lower case as the server keeps
// the names of roles made unquoted.
QStringList membershipsOf(Connection& c, const QString& role) {
    QStringList memberships;
    for (Query q = c.query(QStringLiteral("SELECT R.rolname FROM pg_auth_members M JOIN pg_roles R ON R.oid = M.roleid "
                                          "JOIN pg_roles U ON U.oid = M.member WHERE U.rolname = ?"),
                           {role});
         q.next();)
        memberships << checkedIdentifier(q.text(0), QStringLiteral("role")).toLower();
    return memberships;
}

// Makes `role` with `rights` where it is missing, else gives it them, and
// takes from it every membership but `group`'s (none where empty), which
// it is given: a role of that name given memberships by hand keeps none,
// so that a statement that sets its role finds no more rights than these.
void setRole(Connection& administrative, const QString& role, const QString& rights, const QString& group) {
    // The attributes only a superuser may give are named where the role is
    // made; an administrator who is none may not name them again, and the
    // server refuses to change a role that carries one.
    if (!roleExists(administrative, role))
        administrative.execute(
            QStringLiteral("CREATE ROLE %1 NOSUPERUSER NOREPLICATION NOBYPASSRLS %2").arg(role, rights));
    else
        administrative.execute(QStringLiteral("ALTER ROLE %1 %2").arg(role, rights));
    const QStringList memberships = membershipsOf(administrative, role);
    for (const QString& other : memberships)
        if (other != group)
            administrative.execute(QStringLiteral("REVOKE %1 FROM %2").arg(other, role));
    if (!group.isEmpty() && !memberships.contains(group))
        administrative.execute(QStringLiteral("GRANT %1 TO %2").arg(group, role));
}

// Whether `role` is there, may log on as `logsOn` says, and may do nothing
// more: inherit, make roles or databases, be a superuser.
bool hasRightsAlone(Connection& c, const QString& role, bool logsOn) {
    return c.exists(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ? AND rolcanlogin = CAST(? AS BOOLEAN) AND "
                                   "NOT (rolinherit OR rolcreaterole OR rolcreatedb OR rolsuper OR rolreplication OR "
                                   "rolbypassrls)"),
                    {role, logsOn ? QStringLiteral("true") : QStringLiteral("false")});
}

// What a server refused, as its message names it ("permission denied for
// table branchmst"): a table with hidden columns is refused for those alone.
QString serverRefusal(const QString& message, const QSet<QString>& hidden) {
    static const QRegularExpression denied(
        QStringLiteral("permission denied for (?:table|relation|view|materialized view|schema) \"?([^\"\\s]+)"));
    const QRegularExpressionMatch m = denied.match(message);
    if (!m.hasMatch())
        return {};
    const QString table = m.captured(1).toUpper();
    const QString columns = hiddenOf(hidden, table);
    return columns.isEmpty() ? table : columns;
}

}  // namespace

std::unique_ptr<Connection> openReadOnly(const DataSource& source, const QString& account, const QString& password) {
    std::unique_ptr<Connection> c = Connection::open(source, account, password);
    if (c->engine() == Engine::Sqlite)
        c->execute(QStringLiteral("PRAGMA query_only = ON"));
    else
        c->execute(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    return c;
}

QString queryRole(const QString& owner) {
    return checkedIdentifier(owner, QStringLiteral("owner")).toLower() + QStringLiteral("_query");
}

QString queryLogOnRole(const QString& owner, int number) {
    return queryRole(owner) + QStringLiteral("_%1").arg(number);
}

bool queryRoleExists(Connection& c, const QString& owner) { return roleExists(c, queryRole(owner)); }

void setQueryLogOns(Connection& administrative, const QString& owner, const QStringList& passwords) {
    const QString group = queryRole(owner);
    Transaction t(administrative);
    setRole(administrative, group, QStringLiteral("NOLOGIN NOINHERIT NOCREATEDB NOCREATEROLE PASSWORD NULL"), {});
    for (int number = 1; number <= passwords.size(); ++number) {
        const QString role = queryLogOnRole(owner, number);
        // CREATE and ALTER ROLE take no bound values: the verifier is bound
        // to the server's own quoting, and the statement takes the literal
        // it gives.
        const QString verifier =
            passwordVerifier(ConfinedReads::server(administrative), role, passwords.at(number - 1));
        const QString quoted =
            administrative.scalar(QStringLiteral("SELECT quote_literal(CAST(? AS TEXT))"), {verifier}).toString();
        setRole(administrative, role, QStringLiteral("LOGIN NOINHERIT NOCREATEDB NOCREATEROLE PASSWORD %1").arg(quoted),
                group);
    }
    t.commit();
}

bool queryLogOnsInPlace(Connection& c, const QString& owner, int logOns) {
    const QString group = queryRole(owner);
    if (!hasRightsAlone(c, group, false) || !membershipsOf(c, group).isEmpty())
        return false;
    for (int number = 1; number <= logOns; ++number) {
        const QString role = queryLogOnRole(owner, number);
        if (!hasRightsAlone(c, role, true) || membershipsOf(c, role) != QStringList{group})
            return false;
    }
    return true;
}

bool queryRoleGranted(Connection& c, const ReadableTables& readable) {
    const QString owner = checkedIdentifier(readable.owner, QStringLiteral("owner"));
    const QString role = queryRole(owner);
    if (!roleExists(c, role) || functionsOpenToPublic(c, owner))
        return false;
    const QSet<QString> tables = upperCased(readable.tables);
    const QSet<QString> hidden = upperCased(readable.hiddenColumns);
    QSet<QString> partly;  // the tables read without some of their columns
    for (const QString& column : hidden)
        partly.insert(column.section(QLatin1Char('.'), 0, 0));
    // A table granted whole reads every column it will have; a column later
    // added to a table granted by its columns is not read until granted.
    for (Query q = c.query(QStringLiteral("SELECT UPPER(T.relname), UPPER(A.attname), has_table_privilege(?, T.oid, "
                                          "'SELECT'), has_column_privilege(?, T.oid, A.attnum, 'SELECT') FROM pg_class "
                                          "T JOIN pg_namespace N ON N.oid = T.relnamespace JOIN pg_attribute A ON "
                                          "A.attrelid = T.oid AND A.attnum > 0 AND NOT A.attisdropped WHERE N.nspname "
                                          "= ? AND T.relkind IN ('r', 'v', 'm', 'p')"),
                           {role, role, owner.toLower()});
         q.next();) {
        const QString table = q.text(0);
        const bool readableTable = tables.contains(table);
        const bool whole = readableTable && !partly.contains(table);
        const bool column = readableTable && !hidden.contains(hiddenColumn(table, q.text(1)));
        if (q.value(2).toBool() != whole || q.value(3).toBool() != column)
            return false;
    }
    return true;
}

QStringList readableColumns(Connection& c, const ReadableTables& readable, const QString& table) {
    const QSet<QString> hidden = upperCased(readable.hiddenColumns);
    QStringList columns;
    for (const QString& column : c.dialect().columns(c, readable.owner, table))
        if (!hidden.contains(hiddenColumn(table, column)))
            columns << column;
    return columns;
}

void grantQueryRole(Connection& c, const ReadableTables& readable) {
    const QString owner = checkedIdentifier(readable.owner, QStringLiteral("owner"));
    const QString role = queryRole(owner);
    closeFunctionsToPublic(c, owner);
    // Taking a table's right away takes its columns' too.
    c.execute(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM %2").arg(owner, role));
    c.execute(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(owner, role));
    const QSet<QString> hidden = upperCased(readable.hiddenColumns);
    for (const QString& table : readable.tables) {
        QString columns;
        if (!hiddenOf(hidden, table).isEmpty()) {
            QStringList named;
            for (const QString& column : readableColumns(c, readable, table))
                named << sqlIdentifier(column, QStringLiteral("column"));
            if (named.isEmpty())
                continue;
            columns = QStringLiteral(" (%1)").arg(named.join(QStringLiteral(", ")));
        }
        c.execute(QStringLiteral("GRANT SELECT%1 ON %2 TO %3").arg(columns, qualified(owner, table), role));
    }
}

ConfinedReads::ConfinedReads(Connection& c, const ReadableTables& readable, const QStringList& owners)
    : c_(c), guard_(std::make_unique<Guard>()) {
    guard_->rights = {checkedIdentifier(readable.owner, QStringLiteral("owner")), upperCased(readable.tables),
                      upperCased(readable.hiddenColumns)};
    snapshot_.emplace(c, owners);
    if (c.engine() == Engine::Sqlite)
        sqlite3_set_authorizer(embedded(), authorize, guard_.get());
    else
        c.execute(QStringLiteral("SET LOCAL ROLE %1").arg(queryRole(guard_->rights.schema)));
}

Query ConfinedReads::query(const QString& statement) {
    if (c_.engine() == Engine::Sqlite)
        if (const std::optional<ProgramRead> beyond = judged(statement)) {
            guard_->refused = beyond->hiddenColumn ? hiddenOf(guard_->rights.hidden, beyond->table) : beyond->table;
            throw DbError(ora::Other, QStringLiteral("The statement reads %1").arg(guard_->refused));
        }
    return c_.query(statement);
}

std::optional<ProgramRead> ConfinedReads::judged(const QString& statement) {
    std::optional<ProgramReads> reads;
    {
        // The dictionary is read past the authorizer; the statement's
        // program is compiled under it.
        const struct Dictionary {
            Guard& guard;
            explicit Dictionary(Guard& g) : guard(g) { guard.dictionary = true; }
            ~Dictionary() { guard.dictionary = false; }
        } dictionary(*guard_);
        reads.emplace(embedded(), guard_->rights);
    }
    return reads->readBeyond(statement);
}

ConfinedReads::~ConfinedReads() {
    try {
        if (c_.engine() == Engine::Sqlite)
            sqlite3_set_authorizer(embedded(), nullptr, nullptr);
        snapshot_.reset();
        if (c_.engine() != Engine::Sqlite)
            c_.scalar(QStringLiteral("SELECT pg_advisory_unlock_all()"));
    } catch (const DbError&) {  // NOLINT(bugprone-empty-catch): a closed connection holds nothing
        // A connection that is closed or gone holds no authorizer, snapshot
        // or lock.
    }
}

sqlite3* ConfinedReads::embedded() const {
    sqlite3* db = sqliteConnection(c_.driverHandle());
    if (!db)
        throw DbError(ora::NotConnected, QStringLiteral("The embedded company's connection is not open"));
    return db;
}

pg_conn* ConfinedReads::server(Connection& c) { return postgresConnection(c.driverHandle()); }

QString ConfinedReads::refused(const DbError& error) const {
    return c_.engine() == Engine::Sqlite ? guard_->refused : serverRefusal(error.message(), guard_->rights.hidden);
}

}  // namespace velto::db
