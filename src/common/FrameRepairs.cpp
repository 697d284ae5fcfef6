#include "common/FrameRepairs.h"

#include "common/ParameterColumns.h"
#include "common/PasswordHash.h"
#include "common/SchemaSteps.h"
#include "common/UserId.h"
#include "schema/CoreTables.h"

namespace velto {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

using schema::Context;
using schema::Owner;
using schema::Step;

// A table as a new company's core tables declare it.
Step coreTable(const char* table) {
    return schema::createTable(0, QString::fromLatin1(table), schema::coreColumns(QString::fromLatin1(table)));
}

// A parameter column as the catalogue of CUPARA declares it.
Step parameter(const char* column) { return parameterColumnStep(QString::fromLatin1(column)); }

Step column(const char* table, const char* declaration) {
    return schema::addColumn(0, QString::fromLatin1(table), QString::fromLatin1(declaration));
}

// Passwords of older versions become salted hashes, decided by what the
// rows hold rather than by whether a column was just added, so that a run
// cut short before the migration finishes it next time: a clear-text
// password (the old PASSWRD) is hashed and removed; a value of the old
// scrambled form, which no longer can be checked, is cleared, and its user
// gets a new password from an administrator (or `velto --set-password`).
// A clear text beside a scrambled value is older than it and is dropped.
struct OlderPassword {
    QString user, clear, password;  // USERID, PASSWRD, PASSWRD1 as read
};

QList<OlderPassword> olderPasswords(Context& ctx) {
    QList<OlderPassword> rows;
    auto q = ctx.db().query(QStringLiteral("SELECT USERID, PASSWRD, PASSWRD1 FROM %1 "
                                           "WHERE PASSWRD IS NOT NULL OR PASSWRD1 IS NOT NULL")
                                .arg(ctx.table(Owner::Schema, QStringLiteral("USERFILE"))));
    while (q.next())
        if (!q.isNull(1) || !isPasswordHash(q.text(2)))
            rows.append({q.text(0), q.text(1), q.text(2)});
    return rows;
}

void carryOverPasswords(Context& ctx) {
    auto& c = ctx.db();
    const QString users = ctx.table(Owner::Schema, QStringLiteral("USERFILE"));
    for (const OlderPassword& row : olderPasswords(ctx)) {
        QVariant password;  // NULL: no password until an administrator sets one
        if (isPasswordHash(row.password))
            password = row.password;
        else if (row.password.isEmpty() && !row.clear.isEmpty())
            password = hashPassword(row.clear.toUpper());
        // Only as read: a value another program changed meanwhile is its to keep.
        db::Params params{password, row.user};
        const auto asRead = [&params](const char* column, const QString& value) {
            if (value.isEmpty())
                return QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(column));
            params.add(value);
            return QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        };
        const QString clearAsRead = asRead("PASSWRD", row.clear);
        const QString passwordAsRead = asRead("PASSWRD1", row.password);
        c.execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = ?, PASSWRD = NULL WHERE USERID = ?%2%3")
                      .arg(users, clearAsRead, passwordAsRead),
                  params);
    }
}

Step passwordsOfOlderVersions() {
    Step s;
    s.statement = [](const Context& ctx) {
        return QStringLiteral(
                   "UPDATE %1 SET PASSWRD1 = salted hash of PASSWRD, or NULL for a scrambled PASSWRD1, "
                   "PASSWRD = NULL")
            .arg(ctx.table(Owner::Schema, QStringLiteral("USERFILE")));
    };
    s.needed = [](Context& ctx) { return !olderPasswords(ctx).isEmpty(); };
    s.apply = carryOverPasswords;
    s.atomic = true;
    return s;
}

// Every level not yet carried over from the older column, whenever that
// column was added: a user left without one would count as an ordinary user.
Step levelsOfOlderVersions() {
    const QString where = QStringLiteral("RECORDID1 IS NULL AND RECORDID IS NOT NULL");
    Step s;
    s.statement = [where](const Context& ctx) {
        return QStringLiteral("UPDATE %1 SET RECORDID1 = RECORDID WHERE %2")
            .arg(ctx.table(Owner::Schema, QStringLiteral("USERFILE")), where);
    };
    s.needed = [where](Context& ctx) {
        return ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                   .arg(ctx.table(Owner::Schema, QStringLiteral("USERFILE")), where));
    };
    s.apply = [s](Context& ctx) { ctx.db().execute(s.statement(ctx)); };
    return s;
}

}  // namespace

QList<Step> startUpSteps() {
    return {
        parameter("STAX_TAX3"),
        parameter("TAX2CONTROL"),
        parameter("TAX3CONTROL"),
        parameter("BATCH_TIME_RIR"),
        parameter("SBCCONTROLCODE"),
        parameter("SBCAPPDATE"),
        parameter("NOT_CR_CONTRA"),
        // The client-field rights get their three new flags; a schema without
        // the table gets it first, as a new company has it.
        coreTable("CLNTSEC"),
        column("CLNTSEC", "MOBILE VARCHAR2(1)"),
        column("CLNTSEC", "EMAIL VARCHAR2(1)"),
        column("CLNTSEC", "PHNOS VARCHAR2(1)"),
        schema::createTable(0, QStringLiteral("SBCSTAXMST"),
                            QStringLiteral("(EXCHANGE VARCHAR2(10), SBCTAXTYPE VARCHAR2(10), DATEFROM DATE, "
                                           "DATETO DATE, SBCTAXPER NUMBER(14,2))")),
        parameter("LOCAL_IP_RIR"),
        schema::createTable(0, QStringLiteral("SESSION_INFO"),
                            QStringLiteral("(USERID VARCHAR2(10), ACTION VARCHAR2(10), ACTION_TIME DATE, "
                                           "MACHINEIP VARCHAR2(35), SOFTWARE VARCHAR2(10), MACHINENAME VARCHAR2(%1))")
                                .arg(kMachineNameWidth)),
        // Host names of cloud and fully qualified machines run to 253 characters.
        schema::widenColumn(0, QStringLiteral("SESSION_INFO"),
                            QStringLiteral("MACHINENAME VARCHAR2(%1)").arg(kMachineNameWidth)),
        parameter("VOU_SYSADM"),
        schema::createTable(0, QStringLiteral("CURRENT_STATUS"),
                            QStringLiteral("(CHNGDATE DATE, CHNGTIME VARCHAR2(15), USERID VARCHAR2(15), "
                                           "MACHINEIP VARCHAR2(20), REMARK VARCHAR2(25), TRADEDATE DATE, "
                                           "STATUS VARCHAR2(10), EXCHANGE VARCHAR2(10))")),
        column("PARTYTRN", "SEGMENT VARCHAR2(10)"),
        column("USERFILE", "USER_LOCK_FLAG VARCHAR2(1)"),
        column("USERFILE", "USER_LOCK_DATE DATE"),
        column("USERFILE", "USER_LOCK_TIME VARCHAR2(10)"),
        column("USERFILE", "USER_CREATE_DATE DATE"),
        column("USERFILE", "USER_LASTPASS_CHNGDATE DATE"),
        column("USERFILE", "USER_LASTLOGIN_DATE DATE"),
        parameter("INTCONTROLCODE"),
        column("USERFILE", "USER_DEF_IP VARCHAR2(15)"),
        parameter("STAMP_BUY_STARTDATE"),
        parameter("STAMP_BUY_TYPE"),
    };
}

QList<Step> menuRightsTableSteps() { return {coreTable("CUMNUFILE")}; }

QList<Step> logInSteps() {
    QList<Step> steps = menuRightsTableSteps();
    steps << column("USERFILE", "MACHINEIP VARCHAR2(20)") << column("USERFILE", "MULTILOGIN VARCHAR2(1)")
          << parameter("STTCALIMP") << column("USERFILE", "PASSWRD1 VARCHAR2(200)")
          << column("USERFILE", "RECORDID1 VARCHAR2(2)")
          // The machine mark of a host with a long (cloud or fully qualified) name.
          << schema::widenColumn(0, QStringLiteral("USERFILE"),
                                 QStringLiteral("MACHINEIP VARCHAR2(%1)").arg(kMachineMarkWidth))
          // A salted hash needs the room; an older, narrow column is widened.
          << schema::widenColumn(0, QStringLiteral("USERFILE"),
                                 QStringLiteral("PASSWRD1 VARCHAR2(%1)").arg(kPasswordHashWidth))
          << passwordsOfOlderVersions() << levelsOfOlderVersions();
    return steps;
}

QList<Step> companyTableSteps() {
    return {
        schema::createTable(0, QStringLiteral("CUPARTYMST_STATUS"),
                            QStringLiteral("(CHNGDATE DATE, CHNGTIME VARCHAR2(15), USERID VARCHAR2(15), "
                                           "MACHINEIP VARCHAR2(20), REMARK VARCHAR2(25), CODE VARCHAR2(25), "
                                           "STATUS VARCHAR2(10), EXCHANGE VARCHAR2(10))")),
        schema::then(
            schema::createTable(0, QStringLiteral("COLOR"), QStringLiteral("(CLR VARCHAR2(50), FLAG VARCHAR2(1))")),
            [](Context& ctx) {
                ctx.db().execute(QStringLiteral("INSERT INTO %1 (CLR, FLAG) VALUES ('&HEFFDD0', 'Y')")
                                     .arg(ctx.table(Owner::Schema, QStringLiteral("COLOR"))));
            }),
    };
}

QList<Step> frameSteps() { return startUpSteps() + logInSteps() + companyTableSteps(); }

void repairForStartUp(const Session& s) { ensure(s, startUpSteps()); }
void ensureMenuRightsTable(const Session& s) { ensure(s, menuRightsTableSteps()); }
void repairForLogIn(const Session& s) { ensure(s, logInSteps()); }
void ensureCompanyTables(const Session& s) { ensure(s, companyTableSteps()); }

}  // namespace velto
