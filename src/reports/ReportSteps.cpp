#include "ReportSteps.h"

namespace velto::reports {

QList<schema::Step> declaredSteps() {
    // Older versions added the collateral value when the compliance ledger
    // opened: DDL on a table another workstation might be calculating into.
    return {schema::addColumn(0, QStringLiteral("PCRTABLE"), QStringLiteral("SEC_VAL NUMBER(14,2)"))};
}

}  // namespace velto::reports
