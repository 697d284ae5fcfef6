#include "RoleRights.h"

#include "DbError.h"
#include "Identifier.h"

#include <QHash>
#include <QRegularExpression>

namespace velto::db {

namespace {

// Every name is qualified with its schema: a session of the administrative
// account resolves the catalog alone, another may have made the same names
// in a schema of its own.
RightsBeyondLogOn rightsOf(Connection& c, const QString& roleExpression, const Params& params) {
    RightsBeyondLogOn rights;
    const auto row = c.queryRow(
        QStringLiteral("SELECT rolname, rolcreaterole FROM pg_catalog.pg_roles WHERE rolname = %1").arg(roleExpression),
        params);
    if (!row)
        return rights;
    rights.role = row->text(0);
    rights.createRole = row->value(1).toBool();
    // The server keeps the pg_ prefix for its predefined roles: no role
    // made on it may take one.
    for (Query q = c.query(QStringLiteral("SELECT R.rolname FROM pg_catalog.pg_auth_members M JOIN pg_catalog.pg_roles "
                                          "R ON R.oid = M.roleid JOIN pg_catalog.pg_roles U ON U.oid = M.member WHERE "
                                          "U.rolname = %1 AND pg_catalog.starts_with(R.rolname, 'pg_') ORDER BY 1")
                               .arg(roleExpression),
                           params);
         q.next();)
        rights.predefinedRoles << q.text(0);
    return rights;
}

}  // namespace

QString RightsBeyondLogOn::names() const {
    QStringList names;
    if (createRole)
        names << QStringLiteral("CREATEROLE");
    names << predefinedRoles;
    return names.join(QStringLiteral(", "));
}

RightsBeyondLogOn rightsBeyondLogOn(Connection& c) {
    if (c.engine() != Engine::Postgres)
        return {};
    return rightsOf(c, QStringLiteral("CURRENT_USER"), {});
}

RightsBeyondLogOn takeRightsBeyondLogOn(Connection& administrative, const QString& role) {
    Transaction t(administrative);
    RightsBeyondLogOn held = rightsOf(administrative, QStringLiteral("CAST(? AS pg_catalog.name)"), {role});
    if (!held.any())
        return held;
    const QString quoted = quotedRole(held.role);
    if (held.createRole)
        administrative.execute(QStringLiteral("ALTER ROLE %1 NOCREATEROLE").arg(quoted));
    for (const QString& predefined : held.predefinedRoles)
        administrative.execute(QStringLiteral("REVOKE %1 FROM %2").arg(quotedRole(predefined), quoted));
    t.commit();
    return held;
}

QString quotedRole(const QString& role) {
    if (role.isEmpty() || role.contains(QChar(0)))
        throw DbError(ora::Other, QStringLiteral("No role can be named \"%1\"").arg(role));
    QString quoted = role;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// A time setting as the server keeps it in a role's settings: a number,
// milliseconds unless a unit follows ("20000", "20s", "1min"). -1 when it
// is not one.
qint64 timeSetting(const QString& text) {
    static const QRegularExpression setting(
        QStringLiteral(R"(^'?\s*([0-9]+(?:\.[0-9]+)?)\s*(us|ms|s|min|h|d)?\s*'?$)"));
    static const QHash<QString, double> inMilliseconds = {{QString(), 1},
                                                          {QStringLiteral("us"), 0.001},
                                                          {QStringLiteral("ms"), 1},
                                                          {QStringLiteral("s"), 1000},
                                                          {QStringLiteral("min"), 60000},
                                                          {QStringLiteral("h"), 3600000},
                                                          {QStringLiteral("d"), 86400000}};
    const QRegularExpressionMatch m = setting.match(text.trimmed());
    return m.hasMatch() ? qint64(m.captured(1).toDouble() * inMilliseconds.value(m.captured(2))) : -1;
}

}  // namespace

void closeFunctionsToPublic(Connection& c, const QString& schema) {
    c.execute(QStringLiteral("REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA %1 FROM PUBLIC")
                  .arg(checkedIdentifier(schema, QStringLiteral("owner"))));
    // Default privileges given for a schema only add to the server's own,
    // which let PUBLIC execute every new function: they are taken for all
    // of the account's functions of this database.
    c.execute(QStringLiteral("ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC"));
}

bool functionsOpenToPublic(Connection& c, const QString& schema) {
    // No list of rights (NULL) is the server's default: PUBLIC executes.
    if (c.exists(QStringLiteral("SELECT 1 FROM pg_catalog.pg_proc P JOIN pg_catalog.pg_namespace N ON N.oid = "
                                "P.pronamespace WHERE N.nspname = ? AND (P.proacl IS NULL OR EXISTS (SELECT 1 FROM "
                                "pg_catalog.aclexplode(P.proacl) A WHERE A.grantee = 0))"),
                 {checkedIdentifier(schema, QStringLiteral("owner")).toLower()}))
        return true;
    return !c.exists(QStringLiteral(
        "SELECT 1 FROM pg_catalog.pg_default_acl D JOIN pg_catalog.pg_roles R ON R.oid = D.defaclrole WHERE "
        "R.rolname = CURRENT_USER AND D.defaclnamespace = 0 AND D.defaclobjtype = 'f' AND NOT EXISTS (SELECT 1 FROM "
        "pg_catalog.aclexplode(D.defaclacl) A WHERE A.grantee = 0)"));
}

qint64 roleStatementTimeout(Connection& c, const QString& role) {
    // The role's own setting, not the session's: a workstation's
    // environment (PGOPTIONS) may set the session's at its start.
    const QString sql = QStringLiteral(
        "SELECT pg_catalog.substr(S.setting, 19) FROM pg_catalog.pg_roles R, pg_catalog.unnest(R.rolconfig) AS "
        "S(setting) WHERE R.rolname = %1 AND pg_catalog.starts_with(S.setting, 'statement_timeout=')");
    const QVariant setting = role.isEmpty() ? c.scalar(sql.arg(QStringLiteral("SESSION_USER")))
                                            : c.scalar(sql.arg(QStringLiteral("CAST(? AS pg_catalog.name)")), {role});
    return setting.isNull() ? 0 : std::max<qint64>(timeSetting(setting.toString()), 0);
}

void setRoleStatementTimeout(Connection& administrative, const QString& role, qint64 milliseconds) {
    administrative.execute(
        QStringLiteral("ALTER ROLE %1 SET statement_timeout = %2").arg(quotedRole(role)).arg(milliseconds));
}

}  // namespace velto::db
