/*
 * Finds the allocation rows (RECORDTYPE '2') that belong to an obligation row (RECORDTYPE '1') of
 * the same table. allocatesSql gives the join condition, ofObligation builds a self-join of
 * CODELIVERY on it that ends inside the WHERE clause, and the three lookups append their own
 * conditions with AND. The obligation's row id is therefore the first parameter each of them
 * binds.
 */
#include "ObligationAllocations.h"

#include "platform/db/Dialect.h"

namespace velto::commodity {

QString allocatesSql(const QString& allocation, const QString& obligation) {
    QStringList same{QStringLiteral("%1.RECORDTYPE = '2' AND %2.RECORDTYPE = '1' AND %1.EXCHANGE = %2.EXCHANGE")
                         .arg(allocation, obligation)};
    // In SQL, NULL = NULL is not true. Without the IS NULL pair, an obligation with no WAREHOUSEID
    // would match none of its allocations.
    for (const char* key : {"DELVRECVNO", "SETTNO", "SYMBOL", "WAREHOUSEID", "ISIN"})
        same << QStringLiteral("(%1.%3 = %2.%3 OR (%1.%3 IS NULL AND %2.%3 IS NULL))")
                    .arg(allocation, obligation, QLatin1String(key));
    return same.join(QStringLiteral(" AND "));
}

namespace {

// The allocations `a` of the obligation `o` of row id `?`.
QString ofObligation(const Session& s) {
    return QStringLiteral("%1 a JOIN %1 o ON %2 WHERE o.%3 = ?")
        .arg(s.table(tables::CODELIVERY), allocatesSql(QStringLiteral("a"), QStringLiteral("o")),
             QLatin1String(db::kRowIdColumn));
}

}  // namespace

bool allocates(const Session& s, double controlNo, qint64 obligationRow) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 AND a.CONTROLNO = ?").arg(ofObligation(s)),
                         {obligationRow, controlNo});
}

QDate firstOpenAllocation(const Session& s, qint64 obligationRow) {
    const auto first = s.db().queryRow(
        QStringLiteral("SELECT MIN(a.REPORTDATE) FROM %1 AND a.CLIENTCODE IS NOT NULL AND a.BILLPRINTFLAG = 'N'")
            .arg(ofObligation(s)),
        {obligationRow});
    // MIN over no rows still returns one row, holding NULL, so the value is tested as well as the
    // row.
    return first && !first->isNull(0) ? first->date(0) : QDate();
}

QList<OpenAllocation> openAllocations(const Session& s, qint64 obligationRow, DeliveryDirection direction,
                                      const QDate& day) {
    // The chosen column is both listed and tested against 0: asked for Received, a row with
    // RECVQTY 0 is left out.
    const QString quantity =
        direction == DeliveryDirection::Received ? QStringLiteral("a.RECVQTY") : QStringLiteral("a.DELVQTY");
    auto q = s.db().query(
        QStringLiteral("SELECT a.CLIENTCODE, a.DELVRECVNO, a.SYMBOL, a.WAREHOUSEID, a.ISIN, %2, a.CONTROLNO, a.%3, "
                       "a.MULTIPLIER FROM %1 AND a.BILLPRINTFLAG = 'N' AND a.REPORTDATE = ? AND %2 <> 0 "
                       "ORDER BY a.CONTROLNO")
            .arg(ofObligation(s), quantity, QLatin1String(db::kRowIdColumn)),
        {obligationRow, day});
    QList<OpenAllocation> found;
    // Filled by position: the SELECT list, these reads and OpenAllocation's members must keep one
    // order.
    while (q.next())
        found << OpenAllocation{q.text(0),   q.text(1),   q.text(2),           q.text(3),  q.text(4),
                                q.number(5), q.number(6), qint64(q.number(7)), q.number(8)};
    return found;
}

}  // namespace velto::commodity
