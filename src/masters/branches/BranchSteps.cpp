#include "BranchSteps.h"

namespace velto::masters {

using schema::addColumn;

QList<schema::Step> branchMasterSteps() {
    return {
        addColumn(0, QStringLiteral("BRANCHMST"), QStringLiteral("RMCODE VARCHAR2(10)")),
        addColumn(0, QStringLiteral("BRANCHMST"), QStringLiteral("REGIONCODE VARCHAR2(10)")),
        addColumn(0, QStringLiteral("BRANCHMST_SUB"), QStringLiteral("RMCODE VARCHAR2(10)")),
        addColumn(0, QStringLiteral("BRANCHMST"), QStringLiteral("BRGROUPCD VARCHAR2(10)")),
        addColumn(0, QStringLiteral("BRANCHMST"), QStringLiteral("BRGROUPADMIN VARCHAR2(10)")),
        addColumn(0, QStringLiteral("BRANCHMST"), QStringLiteral("BRGSTIN VARCHAR2(70)")),
    };
}

QList<schema::Step> branchKeySteps() {
    // A client's dealing branch gives the state its GST is charged in,
    // looked up line by line: the state beside the code answers from the key
    // alone.
    return {schema::createIndex(0, QStringLiteral("BRANCHMST_STATE_IDX"), QStringLiteral("BRANCHMST"),
                                QStringList{QStringLiteral("CODE"), QStringLiteral("STCODE")})};
}

QList<schema::Step> subBranchSteps() {
    return {
        addColumn(0, QStringLiteral("BRANCHMST_SUB"), QStringLiteral("DIRECT_CLIENT VARCHAR2(1) DEFAULT 'N'")),
        addColumn(0, QStringLiteral("BRANCHMST_SUB"), QStringLiteral("MAIL VARCHAR2(50)")),
    };
}

QList<schema::Step> regionSteps() {
    return {
        schema::createTable(0, QStringLiteral("REGIONMASTER"),
                            QStringLiteral("(REGIONCODE VARCHAR2(10), REGIONDESC VARCHAR2(50), ZONE VARCHAR2(10))"))};
}

QList<schema::Step> rmMasterSteps() {
    // ACT, VOU, TURN and INTRO, which some installations' lists show, are
    // written by nothing: the list shows them where a table has them.
    const char* columns[] = {
        "JOINDATE DATE",
        "SALARY NUMBER(14,2)",
        "PERTARGET VARCHAR2(14)",
        "CLOSEDATE DATE",
        "RMDESIG VARCHAR2(50)",
        "RMDEP VARCHAR2(50)",
        "DEPART VARCHAR2(25)",
        "ADD1 VARCHAR2(25)",
        "ADD2 VARCHAR2(25)",
        "RMCITY VARCHAR2(15)",
        "RMSTATE VARCHAR2(15)",
        "RMPIN VARCHAR2(9)",
        "ZONE VARCHAR2(15)",
        "BRANCH VARCHAR2(10)",
        "LOCATION VARCHAR2(100)",
        "TEAM_LEADER VARCHAR2(50)",
        "DESIGNATION VARCHAR2(100)",
        "OTHER_INCOME NUMBER(8)",
    };
    QList<schema::Step> steps;
    for (const char* column : columns)
        steps << addColumn(0, QStringLiteral("RMMASTER"), QString::fromLatin1(column));
    steps << schema::widenColumn(0, QStringLiteral("RMMASTER"), QStringLiteral("EMAILNO VARCHAR2(100)"));
    return steps;
}

QList<schema::Step> branchSteps() {
    return branchMasterSteps() + branchKeySteps() + subBranchSteps() + regionSteps() + rmMasterSteps();
}

}  // namespace velto::masters
