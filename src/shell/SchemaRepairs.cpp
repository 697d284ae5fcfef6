#include "SchemaRepairs.h"

#include "common/Dictionary.h"
#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "schema/CoreTables.h"

#include <stdexcept>

namespace velto::shell {

namespace {

// A column to add, or (no column) a table to create with `declaration`
// (none: as a new company's core tables declare it).
struct Repair {
    const char* table;
    const char* column;
    const char* declaration;
};

const Repair kStartUpRepairs[] = {
    {"CUPARA", "STAX_TAX3", "STAX_TAX3 VARCHAR2(10)"},
    {"CUPARA", "TAX2CONTROL", "TAX2CONTROL VARCHAR2(10)"},
    {"CUPARA", "TAX3CONTROL", "TAX3CONTROL VARCHAR2(10)"},
    {"CUPARA", "BATCH_TIME_RIR", "BATCH_TIME_RIR VARCHAR2(50)"},
    {"CUPARA", "SBCCONTROLCODE", "SBCCONTROLCODE VARCHAR2(10)"},
    {"CUPARA", "SBCAPPDATE", "SBCAPPDATE DATE"},
    {"CUPARA", "NOT_CR_CONTRA", "NOT_CR_CONTRA VARCHAR2(1) DEFAULT 'N'"},
    // The client-field rights get their three new flags; a schema without
    // the table gets it first, as a new company has it.
    {"CLNTSEC", nullptr, nullptr},
    {"CLNTSEC", "MOBILE", "MOBILE VARCHAR2(1)"},
    {"CLNTSEC", "EMAIL", "EMAIL VARCHAR2(1)"},
    {"CLNTSEC", "PHNOS", "PHNOS VARCHAR2(1)"},
    {"SBCSTAXMST", nullptr,
     "(EXCHANGE VARCHAR2(10), SBCTAXTYPE VARCHAR2(10), DATEFROM DATE, DATETO DATE, SBCTAXPER NUMBER(14,2))"},
    {"CUPARA", "LOCAL_IP_RIR", "LOCAL_IP_RIR VARCHAR2(50)"},
    {"SESSION_INFO", nullptr,
     "(USERID VARCHAR2(10), ACTION VARCHAR2(10), ACTION_TIME DATE, MACHINEIP VARCHAR2(35), SOFTWARE VARCHAR2(10), "
     "MACHINENAME VARCHAR2(35))"},
    {"CUPARA", "VOU_SYSADM", "VOU_SYSADM VARCHAR2(1) DEFAULT 'N'"},
    {"CURRENT_STATUS", nullptr,
     "(CHNGDATE DATE, CHNGTIME VARCHAR2(15), USERID VARCHAR2(15), MACHINEIP VARCHAR2(20), REMARK VARCHAR2(25), "
     "TRADEDATE DATE, STATUS VARCHAR2(10), EXCHANGE VARCHAR2(10))"},
    {"PARTYTRN", "SEGMENT", "SEGMENT VARCHAR2(10)"},
    {"USERFILE", "USER_LOCK_FLAG", "USER_LOCK_FLAG VARCHAR2(1)"},
    {"USERFILE", "USER_LOCK_DATE", "USER_LOCK_DATE DATE"},
    {"USERFILE", "USER_LOCK_TIME", "USER_LOCK_TIME VARCHAR2(10)"},
    {"USERFILE", "USER_CREATE_DATE", "USER_CREATE_DATE DATE"},
    {"USERFILE", "USER_LASTPASS_CHNGDATE", "USER_LASTPASS_CHNGDATE DATE"},
    {"USERFILE", "USER_LASTLOGIN_DATE", "USER_LASTLOGIN_DATE DATE"},
    {"CUPARA", "INTCONTROLCODE", "INTCONTROLCODE VARCHAR2(10)"},
    {"USERFILE", "USER_DEF_IP", "USER_DEF_IP VARCHAR2(15)"},
    {"CUPARA", "STAMP_BUY_STARTDATE", "STAMP_BUY_STARTDATE DATE"},
    {"CUPARA", "STAMP_BUY_TYPE", "STAMP_BUY_TYPE VARCHAR2(1)"},
};

const Repair kUserMaintenanceRepairs[] = {
    {"USERFILE", "USEUNLOCKDAYS", "USEUNLOCKDAYS NUMBER(3)"},
    {"USERFILE", "BSEUNLOCKDAYS", "BSEUNLOCKDAYS NUMBER(3)"},
    {"USERFILE", "USER_DEF_IP", "USER_DEF_IP VARCHAR2(15)"},
};

const Repair kClientFieldRightsRepairs[] = {
    {"CLNTSEC", nullptr, nullptr},
    {"CLNTSEC", "NSETAX", "NSETAX VARCHAR2(1)"},
    {"CLNTSEC", "STAMP", "STAMP VARCHAR2(1)"},
    {"CLNTSEC", "OPENBAL", "OPENBAL VARCHAR2(1)"},
    {"CLNTSEC", "MOBILE", "MOBILE VARCHAR2(1)"},
    {"CLNTSEC", "EMAIL", "EMAIL VARCHAR2(1)"},
    {"CLNTSEC", "PHNOS", "PHNOS VARCHAR2(1)"},
};

const Repair kCompanyTables[] = {
    {"CUPARTYMST_STATUS", nullptr,
     "(CHNGDATE DATE, CHNGTIME VARCHAR2(15), USERID VARCHAR2(15), MACHINEIP VARCHAR2(20), REMARK VARCHAR2(25), "
     "CODE VARCHAR2(25), STATUS VARCHAR2(10), EXCHANGE VARCHAR2(10))"},
};

QString declarationOf(const Repair& r) {
    if (r.declaration)
        return QString::fromLatin1(r.declaration);
    for (const schema::TableDeclaration& core : schema::coreTables())
        if (qstrcmp(core.name, r.table) == 0)
            return QString::fromLatin1(core.columns);
    throw std::logic_error("a repair names no declaration");
}

bool alreadyThere(const db::DbError& e) {
    return e.is(db::ora::DuplicateColumn) || e.is(db::ora::NameInUse);
}

// True when it made the change.
bool apply(const Session& s, const Repair& r) {
    auto& c = s.db();
    const QString table = QString::fromLatin1(r.table);
    try {
        if (!r.column) {
            if (TableExists(s, table))
                return false;
            c.dialect().createTable(c, s.user, table, db::parseColumnList(declarationOf(r)));
            return true;
        }
        if (ColumnExists(s, table, QString::fromLatin1(r.column)))
            return false;
        c.dialect().addColumn(c, s.user, table, db::parseColumnDef(declarationOf(r)));
        return true;
    } catch (const db::DbError& e) {
        // Another workstation made it between the check and the change.
        if (alreadyThere(e))
            return false;
        throw;
    }
}

void widen(const Session& s, const char* table, const char* declaration) {
    auto& c = s.db();
    c.dialect().widenColumn(c, s.user, QString::fromLatin1(table),
                            db::parseColumnDef(QString::fromLatin1(declaration)));
}

// Old clear-text passwords become salted hashes, and the clear text goes.
// A user without one keeps no password and cannot log in until an
// administrator sets one.
void migratePasswords(const Session& s) {
    auto& c = s.db();
    const QString users = s.table(QStringLiteral("USERFILE"));
    QList<std::pair<QString, QString>> rows;
    {
        auto q = c.query(QStringLiteral("SELECT USERID, PASSWRD FROM %1 WHERE PASSWRD IS NOT NULL").arg(users));
        while (q.next())
            rows.append({q.text(0), q.text(1)});
    }
    db::Transaction work(c);
    for (const auto& [user, password] : rows)
        c.execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = ?, PASSWRD = NULL WHERE USERID = ? AND PASSWRD = ?").arg(users),
                  {hashPassword(password.toUpper()), user, password});
    work.commit();
}

}  // namespace

void repairForStartUp(const Session& s) {
    for (const Repair& r : kStartUpRepairs)
        apply(s, r);
}

void ensureMenuRightsTable(const Session& s) { apply(s, {"CUMNUFILE", nullptr, nullptr}); }

void repairForLogIn(const Session& s) {
    ensureMenuRightsTable(s);
    apply(s, {"USERFILE", "MACHINEIP", "MACHINEIP VARCHAR2(20)"});
    apply(s, {"USERFILE", "MULTILOGIN", "MULTILOGIN VARCHAR2(1)"});
    apply(s, {"CUPARA", "STTCALIMP", "STTCALIMP VARCHAR2(1) DEFAULT 'I'"});
    if (apply(s, {"USERFILE", "PASSWRD1", "PASSWRD1 VARCHAR2(200)"}))
        migratePasswords(s);
    if (apply(s, {"USERFILE", "RECORDID1", "RECORDID1 VARCHAR2(2)"}))
        s.db().execute(QStringLiteral("UPDATE %1 SET RECORDID1 = RECORDID").arg(s.table(QStringLiteral("USERFILE"))));
    widen(s, "USERFILE", "MACHINEIP VARCHAR2(100)");
    // A salted hash needs the room; an older, narrow column is widened.
    widen(s, "USERFILE", "PASSWRD1 VARCHAR2(200)");
}

void repairForUserMaintenance(const Session& s) {
    for (const Repair& r : kUserMaintenanceRepairs)
        apply(s, r);
}

void repairForClientFieldRights(const Session& s) {
    for (const Repair& r : kClientFieldRightsRepairs)
        apply(s, r);
}

void ensureCompanyTables(const Session& s) {
    for (const Repair& r : kCompanyTables)
        apply(s, r);
    if (apply(s, {"COLOR", nullptr, "(CLR VARCHAR2(50), FLAG VARCHAR2(1))"}))
        s.db().execute(QStringLiteral("INSERT INTO %1 (CLR, FLAG) VALUES ('&HEFFDD0', 'Y')")
                           .arg(s.table(QStringLiteral("COLOR"))));
}

}  // namespace velto::shell
