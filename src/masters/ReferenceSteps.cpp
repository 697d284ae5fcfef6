#include "ReferenceSteps.h"

namespace velto::masters {

using schema::addColumn;
using schema::createTable;

QList<schema::Step> tradingMemberSteps() {
    return {
        createTable(0, QStringLiteral("TM_CUST"),
                    QStringLiteral("(TMID VARCHAR2(10), CLIENTID VARCHAR2(10), EXCHANGE VARCHAR2(4), UCC VARCHAR2(10), "
                                   "CPCODE VARCHAR2(14))")),
        createTable(0, QStringLiteral("CP_TMMST"),
                    QStringLiteral("(EXCHANGE VARCHAR2(8), TMID VARCHAR2(5), UCC VARCHAR2(12), CP_CODE VARCHAR2(16), "
                                   "CLIENTCD VARCHAR2(20), RECORDFLAG VARCHAR2(10))")),
    };
}

QList<schema::Step> bankMasterSteps() {
    return {addColumn(0, QStringLiteral("BANKMASTER"), QStringLiteral("IFSCCODE VARCHAR2(16)"))};
}

QList<schema::Step> stateMasterSteps() {
    return {addColumn(0, QStringLiteral("STATEMST"), QStringLiteral("STATEID VARCHAR2(5)"))};
}

QList<schema::Step> gstStateSteps() {
    // The GST reports name a bill's or a line's two states by their codes,
    // row by row: the name beside the code answers from the key alone.
    return {schema::createIndex(0, QStringLiteral("GSTSTATEMST_CODE_IDX"), QStringLiteral("GSTSTATEMST"),
                                QStringList{QStringLiteral("CODE"), QStringLiteral("NAME")})};
}

QList<schema::Step> cityStateSteps() {
    return {createTable(0, QStringLiteral("CITYSTATE"),
                        QStringLiteral("(CODE VARCHAR2(6), CITY VARCHAR2(150), STATE VARCHAR2(180))"))};
}

QList<schema::Step> holidaySteps() {
    return {addColumn(0, QStringLiteral("HOLIDAY"), QStringLiteral("EXCHANGE VARCHAR2(6)"))};
}

// The logo screen of older versions made it the first time it imported one.
QList<schema::Step> logoSteps() { return {createTable(0, QStringLiteral("LOGO"), QStringLiteral("(LOGO BLOB)"))}; }

QList<schema::Step> referenceMasterSteps() {
    return tradingMemberSteps() + bankMasterSteps() + stateMasterSteps() + gstStateSteps() + cityStateSteps() +
           holidaySteps() + logoSteps();
}

}  // namespace velto::masters
