/*
 * Declares, as lists of schema steps, the tables and columns the shell relies on, and hands each
 * list to `ensure` at the moment it is needed. Start-up, the menu-name repair, the log-in and the
 * company set-up have a list each, and the log-in list begins with the menu-rights one. The order
 * inside a list matters: a table comes before its added columns, and a column before it is
 * widened. Data changes hang on the step that adds their object, through `schema::then`.
 */
#include "SchemaRepairs.h"

#include "common/PasswordHash.h"
#include "common/SchemaSteps.h"
#include "schema/CoreTables.h"

namespace velto::shell {

namespace {

using schema::Context;
using schema::Owner;
using schema::Step;

// A table as a new company's core tables declare it.
Step coreTable(const char* table) {
    // The columns come from the shared core declaration, so a repaired company and a new one
    // cannot drift apart.
    return schema::createTable(0, QString::fromLatin1(table), schema::coreColumns(QString::fromLatin1(table)));
}

Step column(const char* table, const char* declaration) {
    // `declaration` is the column name followed by its type and optional default, as in "MOBILE
    // VARCHAR2(1)".
    return schema::addColumn(0, QString::fromLatin1(table), QString::fromLatin1(declaration));
}

// Old clear-text passwords become salted hashes, and the clear text goes.
// A user without one keeps no password and cannot log in until an
// administrator sets one.
void migratePasswords(Context& ctx) {
    auto& c = ctx.db();
    const QString users = ctx.table(Owner::Schema, QStringLiteral("USERFILE"));
    // The rows are collected first, so the reading query is finished before the same table is
    // updated.
    QList<std::pair<QString, QString>> rows;
    {
        auto q = c.query(QStringLiteral("SELECT USERID, PASSWRD FROM %1 WHERE PASSWRD IS NOT NULL").arg(users));
        while (q.next())
            rows.append({q.text(0), q.text(1)});
    }
    // One transaction covers all users, so the hashes and the removal of the clear text are
    // committed together.
    db::Transaction work(c);
    // The old password in the WHERE clause leaves a row alone when its password was changed or
    // already moved since it was read. The hash is made from the upper-cased text.
    for (const auto& [user, password] : rows)
        c.execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = ?, PASSWRD = NULL WHERE USERID = ? AND PASSWRD = ?").arg(users),
                  {hashPassword(password.toUpper()), user, password});
    work.commit();
}

}  // namespace

QList<Step> startUpSteps() {
    // These must be in place before the start-up reads anything: its company query selects
    // VOU_SYSADM and its status line reads CURRENT_STATUS, and both would fail on a schema without
    // them.
    return {
        column("CUPARA", "STAX_TAX3 VARCHAR2(10)"),
        column("CUPARA", "TAX2CONTROL VARCHAR2(10)"),
        column("CUPARA", "TAX3CONTROL VARCHAR2(10)"),
        column("CUPARA", "BATCH_TIME_RIR VARCHAR2(50)"),
        column("CUPARA", "SBCCONTROLCODE VARCHAR2(10)"),
        column("CUPARA", "SBCAPPDATE DATE"),
        column("CUPARA", "NOT_CR_CONTRA VARCHAR2(1) DEFAULT 'N'"),
        // The client-field rights get their three new flags; a schema without
        // the table gets it first, as a new company has it.
        coreTable("CLNTSEC"),
        column("CLNTSEC", "MOBILE VARCHAR2(1)"),
        column("CLNTSEC", "EMAIL VARCHAR2(1)"),
        column("CLNTSEC", "PHNOS VARCHAR2(1)"),
        schema::createTable(0, QStringLiteral("SBCSTAXMST"),
                            QStringLiteral("(EXCHANGE VARCHAR2(10), SBCTAXTYPE VARCHAR2(10), DATEFROM DATE, "
                                           "DATETO DATE, SBCTAXPER NUMBER(14,2))")),
        column("CUPARA", "LOCAL_IP_RIR VARCHAR2(50)"),
        schema::createTable(0, QStringLiteral("SESSION_INFO"),
                            QStringLiteral("(USERID VARCHAR2(10), ACTION VARCHAR2(10), ACTION_TIME DATE, "
                                           "MACHINEIP VARCHAR2(35), SOFTWARE VARCHAR2(10), MACHINENAME VARCHAR2(35))")),
        column("CUPARA", "VOU_SYSADM VARCHAR2(1) DEFAULT 'N'"),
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
        column("CUPARA", "INTCONTROLCODE VARCHAR2(10)"),
        column("USERFILE", "USER_DEF_IP VARCHAR2(15)"),
        column("CUPARA", "STAMP_BUY_STARTDATE DATE"),
        column("CUPARA", "STAMP_BUY_TYPE VARCHAR2(1)"),
    };
}

// Kept as a list of its own because two moments need it: the start-up, which renames captions in
// the table, and the log-in, which inserts the user's rows.
QList<Step> menuRightsTableSteps() { return {coreTable("CUMNUFILE")}; }

QList<Step> logInSteps() {
    QList<Step> steps = menuRightsTableSteps();
    // MACHINEIP is added with 20 characters and widened to 100 further down, so a new column and
    // an existing narrow one end at the same width. The log-in writes the machine mark there.
    steps << column("USERFILE", "MACHINEIP VARCHAR2(20)") << column("USERFILE", "MULTILOGIN VARCHAR2(1)")
          << column("CUPARA", "STTCALIMP VARCHAR2(1) DEFAULT 'I'")
          << schema::then(column("USERFILE", "PASSWRD1 VARCHAR2(200)"), migratePasswords)
          << schema::then(column("USERFILE", "RECORDID1 VARCHAR2(2)"),
                          [](Context& ctx) {
                              // Touches every user, so it belongs to the adding of the column
                              // alone: run again later, it would overwrite levels changed in
                              // RECORDID1 since. The log-in takes the user level from this column
                              // and reads NULL as "01".
                              ctx.db().execute(QStringLiteral("UPDATE %1 SET RECORDID1 = RECORDID")
                                                   .arg(ctx.table(Owner::Schema, QStringLiteral("USERFILE"))));
                          })
          << schema::widenColumn(0, QStringLiteral("USERFILE"), QStringLiteral("MACHINEIP VARCHAR2(100)"))
          // A salted hash needs the room; an older, narrow column is widened.
          << schema::widenColumn(0, QStringLiteral("USERFILE"), QStringLiteral("PASSWRD1 VARCHAR2(200)"));
    return steps;
}

QList<Step> companyTableSteps() {
    return {
        schema::createTable(0, QStringLiteral("CUPARTYMST_STATUS"),
                            QStringLiteral("(CHNGDATE DATE, CHNGTIME VARCHAR2(15), USERID VARCHAR2(15), "
                                           "MACHINEIP VARCHAR2(20), REMARK VARCHAR2(25), CODE VARCHAR2(25), "
                                           "STATUS VARCHAR2(10), EXCHANGE VARCHAR2(10))")),
        schema::then(schema::createTable(0, QStringLiteral("COLOR"), QStringLiteral("(CLR VARCHAR2(50), FLAG VARCHAR2(1))")),
                     [](Context& ctx) {
                         // Tied to the creation of the table, so the default colour is inserted
                         // once and a colour chosen later is not joined by a second default row.
                         ctx.db().execute(QStringLiteral("INSERT INTO %1 (CLR, FLAG) VALUES ('&HEFFDD0', 'Y')")
                                              .arg(ctx.table(Owner::Schema, QStringLiteral("COLOR"))));
                     }),
    };
}

void repairForStartUp(const Session& s) { ensure(s, startUpSteps()); }
// Separate from repairForStartUp so that the caption rename can call it directly before its
// UPDATE.
void ensureMenuRightsTable(const Session& s) { ensure(s, menuRightsTableSteps()); }
void repairForLogIn(const Session& s) { ensure(s, logInSteps()); }
void ensureCompanyTables(const Session& s) { ensure(s, companyTableSteps()); }

}  // namespace velto::shell
