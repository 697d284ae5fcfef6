/*
 * Lists the schema steps that the user and rights screens depend on, and applies them on request.
 * Each screen has its own list, which its repair function passes to ensure(); declaredSteps()
 * joins these lists with the one for the older menu rights.
 */
#include "SecurityRepairs.h"

#include "OlderMenuRights.h"
#include "common/SchemaSteps.h"
#include "schema/CoreTables.h"

namespace velto::utilities {

namespace {

schema::Step column(const char* table, const char* declaration) {
    return schema::addColumn(0, QString::fromLatin1(table), QString::fromLatin1(declaration));
}

}  // namespace

QList<schema::Step> userMaintenanceSteps() {
    return {column("USERFILE", "USEUNLOCKDAYS NUMBER(3)"), column("USERFILE", "BSEUNLOCKDAYS NUMBER(3)"),
            column("USERFILE", "USER_DEF_IP VARCHAR2(15)"),
            // Written at a user's creation: of two rows of one id, the later is the one kept.
            column("USERFILE", "USER_CREATE_DATE DATE")};
}

QList<schema::Step> clientFieldRightsSteps() {
    // The table comes first, since the column steps need it. The columns are also listed singly,
    // for a company whose table exists without them.
    return {schema::createTable(0, QStringLiteral("CLNTSEC"), schema::coreColumns(QStringLiteral("CLNTSEC"))),
            column("CLNTSEC", "NSETAX VARCHAR2(1)"),
            column("CLNTSEC", "STAMP VARCHAR2(1)"),
            column("CLNTSEC", "OPENBAL VARCHAR2(1)"),
            column("CLNTSEC", "MOBILE VARCHAR2(1)"),
            column("CLNTSEC", "EMAIL VARCHAR2(1)"),
            column("CLNTSEC", "PHNOS VARCHAR2(1)")};
}

// The older menu table is declared only here; neither repair function below creates it.
QList<schema::Step> declaredSteps() {
    return userMaintenanceSteps() + clientFieldRightsSteps() + olderMenuRightsSteps();
}

void repairForUserMaintenance(const Session& s) { ensure(s, userMaintenanceSteps()); }
void repairForClientFieldRights(const Session& s) { ensure(s, clientFieldRightsSteps()); }

}  // namespace velto::utilities
