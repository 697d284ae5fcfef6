#include "BatchSteps.h"

namespace velto::batch {

using schema::addColumn;
using schema::createIndex;
using schema::createTable;
using schema::widenColumn;
using schema::widenPathColumn;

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
                               "NEW_BILL VARCHAR2(1)", "OPT_MTM VARCHAR2(1)", "ADVCONTROLCODE VARCHAR2(10)"})
        steps << addColumn(0, QStringLiteral("CUBATCH_PATH"), QString::fromLatin1(column));
    steps << widenPathColumn(QStringLiteral("CUBATCH_PATH"), "PATH")
          << widenPathColumn(QStringLiteral("CUBATCH_PATH"), "CONT_HTML_PATH");
    // The log of every run and of each of its steps, kept for the staff of
    // the next morning: rows are written as the run goes, each on its own.
    steps << createTable(0, QStringLiteral("CUBATCH_RUN"),
                         QStringLiteral("(RUN_ID NUMBER(12) NOT NULL, EXCHANGE VARCHAR2(3), BATCH_DATE DATE, "
                                        "VARIANT VARCHAR2(10), STARTED_BY VARCHAR2(12), USERID VARCHAR2(20), "
                                        "MACHINE VARCHAR2(100), DELETE_ONLY VARCHAR2(1), STARTED DATE, ENDED DATE, "
                                        "STATUS VARCHAR2(10), STOP_STEP VARCHAR2(60), MESSAGE VARCHAR2(4000))"))
          << createIndex(0, QStringLiteral("CUBATCH_RUN_IDX"), QStringLiteral("CUBATCH_RUN"),
                         QStringList{QStringLiteral("EXCHANGE"), QStringLiteral("STATUS")})
          << createTable(0, QStringLiteral("CUBATCH_STEP"),
                         QStringLiteral("(RUN_ID NUMBER(12) NOT NULL, STEP_NO NUMBER(3) NOT NULL, STEP VARCHAR2(60), "
                                        "STATUS VARCHAR2(12), STARTED DATE, ENDED DATE, ROWS_DONE NUMBER(12), "
                                        "FILE_NAME VARCHAR2(260), MESSAGE VARCHAR2(4000), ANSWERS VARCHAR2(4000))"))
          << createIndex(0, QStringLiteral("CUBATCH_STEP_IDX"), QStringLiteral("CUBATCH_STEP"),
                         QStringLiteral("RUN_ID"))
          << widenPathColumn(QStringLiteral("CUBATCH_STEP"), "FILE_NAME");
    return steps;
}

}  // namespace velto::batch
