/*
 * Finds the scrips a valuation would price twice by grouping the price rows it reads and keeping
 * the groups of more than one row. The two public functions choose the table, the scrip column and
 * the conditions, and refusals builds the statement and words the lines. Values are bound by
 * position, so conditions and parameters must grow in the same order.
 */
#include "CollateralPrices.h"

#include "schema/Tables.h"

namespace velto::collateral {

namespace {

QStringList refusals(const Session& s, const schema::Table& table, const QString& scrip, const QString& kind,
                     QStringList where, db::Params params, const HeldScrips& held) {
    if (!held.sql.isEmpty()) {
        where << QStringLiteral("P.%1 IN (%2)").arg(scrip, held.sql);
        params.append(held.params);
    }
    // With a kind, rows are counted per scrip and kind: one N row and one B row of a scrip give no
    // line, two N rows give a line with 2.
    const QString groups =
        kind.isEmpty() ? QStringLiteral("P.") + scrip : QStringLiteral("P.%1, P.%2").arg(scrip, kind);
    auto q =
        s.db().query(QStringLiteral("SELECT P.%1, COUNT(*) FROM %2 P%3 GROUP BY %4 HAVING COUNT(*) > 1 "
                                    "ORDER BY P.%1")
                         .arg(scrip, s.table(table),
                              where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(" AND "), groups),
                     params);
    QStringList out;
    while (q.next())
        out << QStringLiteral("Scrip %1 has %2 prices in %3").arg(q.text(0)).arg(q.integer(1)).arg(table.text());
    return out;
}

}  // namespace

QStringList twiceValuedScrips(const Session& s, const std::optional<QDate>& day, const HeldScrips& held) {
    QStringList where;
    db::Params params;
    // Without a day the rows of all days count together.
    if (day) {
        where << QStringLiteral("P.VALUEDATE = ?");
        params.add(*day);
    }
    return refusals(s, tables::SECURITYVALUEPRICE, QStringLiteral("SCRIPCD"), {}, where, params, held);
}

QStringList twiceRatedScrips(const Session& s, const QDate& day, const HeldScrips& held) {
    return refusals(s, tables::RATEFILE, QStringLiteral("RATE_CODE"), QStringLiteral("RATE_SETTNO"),
                    {QStringLiteral("P.WDATE = ?"), QStringLiteral("P.RATE_SETTNO IN (?, ?)")},
                    {day, QStringLiteral("N"), QStringLiteral("B")}, held);
}

}  // namespace velto::collateral
