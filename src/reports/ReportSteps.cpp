#include "ReportSteps.h"

namespace velto::reports {

QList<schema::Step> declaredSteps() {
    // Older versions added the collateral value when the compliance ledger
    // opened: DDL on a table another workstation might be calculating into.
    // The change logs are read by day; they grow with every save for years.
    // The journal's own tables get theirs where the journal is set up.
    return {schema::addColumn(0, QStringLiteral("PCRTABLE"), QStringLiteral("SEC_VAL NUMBER(14,2)")),
            schema::createIndex(0, QStringLiteral("CUPARTYMST_LOG_DATE_IDX"), QStringLiteral("CUPARTYMST_LOG"),
                                QStringLiteral("CHNGDATE")),
            schema::createIndex(0, QStringLiteral("VOUFILE_LOG_DATE_IDX"), QStringLiteral("VOUFILE_LOG"),
                                QStringLiteral("CHNGDATE"))};
}

}  // namespace velto::reports
