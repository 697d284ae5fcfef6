/*
 * Builds SQL text and runs nothing: one function writes a join condition that accepts a slab row
 * only when no better candidate exists, the other the side expression that can feed it.
 */
#include "TradeSlabRow.h"

#include "common/LatestRow.h"
#include "platform/db/Dialect.h"

namespace velto::brokerage {

QString tradeSlabRowSql(const Session& s, const QString& slab, const QString& matches, const QString& side) {
    const QString other = slab + QStringLiteral("_later");
    // Both aliases pass the same tests; otherwise a row outside `matches` could shut out the right
    // one.
    const auto candidate = [&](const QString& a) {
        return QStringLiteral("%1 AND (%2.SLB_SIDEFLAG = %3 OR %2.SLB_SIDEFLAG IS NULL)").arg(matches.arg(a), a, side);
    };
    // A row of the side before a row of none; within either, the later row.
    const QString better =
        QStringLiteral(
            "((%1.SLB_SIDEFLAG IS NOT NULL AND %2.SLB_SIDEFLAG IS NULL) OR (((%1.SLB_SIDEFLAG IS NULL AND "
            "%2.SLB_SIDEFLAG IS NULL) OR (%1.SLB_SIDEFLAG IS NOT NULL AND %2.SLB_SIDEFLAG IS NOT NULL)) "
            "AND %3))")
            .arg(other, slab, laterRowSql(other, slab, QStringLiteral("SLBFROM"), {QLatin1String(db::kRowIdColumn)}));
    return QStringLiteral("(%1 AND NOT EXISTS (SELECT 1 FROM %2 %3 WHERE %4 AND %5))")
        .arg(candidate(slab), s.table(tables::CUBROKSLAB), other, candidate(other), better);
}

// A quantity of 0 or null falls to ELSE and counts as 'S'.
QString tradeSideSql(const QString& t) {
    return QStringLiteral("CASE WHEN %1.TRN_QTY > 0 THEN 'B' ELSE 'S' END").arg(t);
}

}  // namespace velto::brokerage
