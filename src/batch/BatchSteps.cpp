#include "BatchSteps.h"

namespace velto::batch {

using schema::addColumn;
using schema::createTable;
using schema::widenColumn;

QList<schema::Step> declaredSteps() {
    QList<schema::Step> steps;
    // One row per exchange. The password column holds the protected form,
    // far longer than the eight characters typed; older tables had 20.
    steps << createTable(0, QStringLiteral("CUBATCH_PATH"),
                         QStringLiteral("(IMP_TRADE NUMBER(1), IMP_CLOS NUMBER(1), IMP_MARGIN NUMBER(1), "
                                        "CALC_BROK NUMBER(1), CALC_BILL NUMBER(1), CALC_MARGIN NUMBER(1), "
                                        "CALC_CONT NUMBER(1), PATH VARCHAR2(50), MEMBERID VARCHAR2(50), "
                                        "IMP_POS NUMBER(1), CUFTP_USER VARCHAR2(20), CUFTP_PWD VARCHAR2(100), "
                                        "CUFTP_HOST VARCHAR2(50), EXCH VARCHAR2(3))"))
          << widenColumn(0, QStringLiteral("CUBATCH_PATH"), QStringLiteral("CUFTP_PWD VARCHAR2(100)"));
    for (const char* column : {"CONT_HTML VARCHAR2(1)", "CONT_HTML_PATH VARCHAR2(100)", "CALC_SCH VARCHAR2(1)",
                               "NEW_BILL VARCHAR2(1)", "OPT_MTM VARCHAR2(1)"})
        steps << addColumn(0, QStringLiteral("CUBATCH_PATH"), QString::fromLatin1(column));
    return steps;
}

}  // namespace velto::batch
