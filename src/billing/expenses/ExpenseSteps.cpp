/*
 * Lists the schema steps behind the expense types and the client schedule, with each table created
 * ahead of the key, index or row identity that is put on it.
 */
#include "ExpenseSteps.h"

namespace velto::billing::expenses {

QList<schema::Step> expenseSteps() {
    const QString types = QStringLiteral("EXPMST");
    const QString schedule = QStringLiteral("EXPENSES_SCHEDULE");
    // EXPNO is text in EXPMST but NUMBER(3) in the schedule, which is why typeDefaults converts
    // it. The schedule's column list has no ROW_ID, yet ExpenseSchedule.cpp reads, updates and
    // deletes by it, so the rowIdentity step has to stay.
    return {
        schema::createTable(0, types,
                            QStringLiteral("(EXPNO VARCHAR2(15), EXPNAME VARCHAR2(40), EXPDURATION VARCHAR2(20), "
                                           "EXPCONTROLNO VARCHAR2(10), EXPNARRATION VARCHAR2(40), EXPSTAX VARCHAR2(1), "
                                           "EXPAMT NUMBER(15,2), EXP_TYPE VARCHAR2(100))")),
        schema::uniqueKey(0, QStringLiteral("EXPMST_IDX"), types, QStringLiteral("EXPNO"), false,
                          [](schema::Context&) {}),  // a type is one row from the first save on
        schema::createTable(0, schedule,
                            QStringLiteral("(CLIENTCD VARCHAR2(10), EXPNO NUMBER(3), EXPTYPE VARCHAR2(15), "
                                           "DATEFROM DATE, DATETO DATE, CHARGES NUMBER(15,3), STAXFLAG VARCHAR2(1))")),
        schema::createIndex(0, QStringLiteral("EXPENSES_SCHEDULE_IDX"), schedule, QStringLiteral("CLIENTCD")),
        // Oracle-era screens held a row by its ROWID.
        schema::rowIdentity(0, schedule),
    };
}

}  // namespace velto::billing::expenses
