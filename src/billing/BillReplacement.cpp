/*
 * Removes or lists the bills of one day, exchange and type. The functions that touch the bill
 * table take their rows from the same billScope condition, so for equal arguments the bills listed
 * are among those deleteBills would remove. Only deleteBills writes, and it asks for an open
 * transaction first; the two lists read through codesOf.
 */
#include "BillReplacement.h"

#include "BillScope.h"
#include "WorkTables.h"

namespace velto::billing {

QStringList codesOf(db::Query q) {
    QStringList codes;
    while (q.next())
        codes << q.text(0);
    return codes;
}

void deleteBills(Session& s, const QDate& tradeDate, const QString& exchange, BillType type, const QString& client) {
    requireTransaction(s, "Replacing the day's bills");
    const SqlCondition where = billScope(tradeDate, exchange, type, client);
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::CUBILL), where.sql), where.params);
}

QStringList postedBills(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                        const QString& client) {
    const SqlCondition where = billScope(tradeDate, exchange, type, client);
    // The scope goes into a subselect of its own because billScope is given no alias and both
    // tables have a BILLNO. DISTINCT folds a bill's ledger lines into one: three lines, one
    // number.
    return codesOf(
        s.db().query(QStringLiteral("SELECT DISTINCT B.BILLNO FROM (SELECT BILLNO, BDATE FROM %1 WHERE %2) B "
                                    "JOIN %3 L ON L.BILLNO = B.BILLNO AND L.VALUE_DATE = B.BDATE "
                                    "ORDER BY B.BILLNO")
                         .arg(s.table(tables::CUBILL), where.sql, s.table(tables::PARTYTRN)),
                     where.params));
}

QStringList billsWithoutGst(Session& s, const QDate& tradeDate, const QString& exchange, BillType type,
                            const QString& client) {
    const SqlCondition where = billScope(tradeDate, exchange, type, client);
    return codesOf(s.db().query(QStringLiteral("SELECT BILLNO FROM %1 WHERE %2 AND (CLIENT_STATECD IS NULL OR "
                                               "DEALING_STATECD IS NULL) ORDER BY BILLNO")
                                    .arg(s.table(tables::CUBILL), where.sql),
                                where.params));
}

}  // namespace velto::billing
