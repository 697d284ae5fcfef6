/*
 * Nets each client's deposited scrips, prices them and works out the value that counts as
 * collateral. Both pricings build SQL with positional parameters, so a condition and its
 * parameters must be added together and in order. One leaves grouping to the database; the other
 * groups again in memory, because its price and variance are picked from several columns. Both
 * join on price rows, so the check at the end guards their quantities against counting twice.
 */
#include "MarginStatementSecurities.h"

#include "common/CollateralPrices.h"

#include <algorithm>

namespace velto::margin {

namespace {

const QString kNetQuantity = QStringLiteral("SUM(COALESCE(s1.DQTYCREDIT, 0) - COALESCE(s1.DQTYDEBIT, 0))");

// The switches both pricings share: illiquid scrips left out, one client.
void narrow(QString& sql, db::Params& params, const MarginStatementRequest& r, bool ratePrices) {
    // A missing flag counts as "N". Where the rules list illiquid scrips at no value, they stay in
    // under value prices, but rate pricing still leaves them out.
    if (r.ignoreIlliquid && (ratePrices || !r.rules.illiquidAtNoValue)) {
        sql += QStringLiteral(" AND COALESCE(s3.ILIQUID, ?) = ?");
        params.add(QStringLiteral("N")).add(QStringLiteral("N"));
    }
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND s1.CLIENTCD = ?");
        params.add(r.client);
    }
}

// Without a variance the value counts in full. A quantity of 100 at 250 gives 20000 with variance
// 80 and 25000 with none; without a price the result is NULL, not 0.
QVariant valueAt(double quantity, const QVariant& price, const QVariant& variance) {
    if (price.isNull())
        return {};
    return quantity * price.toDouble() * (variance.isNull() ? 100.0 : variance.toDouble()) / 100.0;
}

// A number as a double whatever the engine hands back; NULL stays NULL.
QVariant numberOrNull(const db::Query& q, int column) {
    return q.isNull(column) ? QVariant() : QVariant(q.number(column));
}

// A stored 0 ends the search; only NULL passes on to the next candidate.
QVariant firstSet(std::initializer_list<QVariant> values) {
    for (const QVariant& v : values)
        if (!v.isNull())
            return v;
    return {};
}

// A price or variance as a key of its group; NULL apart from every number.
QString keyOf(const QVariant& v) { return v.isNull() ? QStringLiteral("~") : QString::number(v.toDouble(), 'g', 17); }

void byScripName(SecuritiesByClient& held) {
    for (auto& [client, scrips] : held)
        std::stable_sort(scrips.begin(), scrips.end(),
                         [](const HeldSecurity& a, const HeldSecurity& b) { return a.scrip < b.scrip; });
}

}  // namespace

SecuritiesByClient securitiesAtValuePrices(const Session& s, const MarginStatementRequest& r) {
    QString sql = QStringLiteral(
                      "SELECT s1.CLIENTCD, s3.SH_NAME, s2.CLOSPRICE, s3.VARIANCE, s3.ILIQUID, %4 FROM %1 s1 "
                      "JOIN %2 s3 ON s1.SCRIPCD = s3.SH_CODE LEFT JOIN %3 s2 ON s2.SCRIPCD = s1.SCRIPCD")
                      .arg(s.table(tables::SECURITYDEPOSIT), s.table(tables::SHAREMST),
                           s.table(tables::SECURITYVALUEPRICE), kNetQuantity);
    db::Params params;
    if (r.pinCollateralPrices) {
        // Belongs to the join, ahead of WHERE: as a WHERE condition it would drop scrips without a
        // price on that day instead of listing them unpriced.
        sql += QStringLiteral(" AND s2.VALUEDATE = ?");
        params.add(r.collateralPriceDate);
    }
    sql += QStringLiteral(" WHERE s1.TRXDATE <= ?");
    params.add(r.asOnDate);
    if (r.rules.collateralOfExchangeOnly) {
        // A deposit without an exchange is given the requested one and so passes.
        sql += QStringLiteral(" AND COALESCE(s1.EXCH, ?) = ?");
        params.add(r.exchange).add(r.exchange);
    }
    narrow(sql, params, r, false);
    // Holdings given back in full are dropped: 100 in and 100 out net to 0. A negative net stays.
    sql += QStringLiteral(" GROUP BY s1.CLIENTCD, s3.SH_NAME, s2.CLOSPRICE, s3.VARIANCE, s3.ILIQUID HAVING %1 <> 0")
               .arg(kNetQuantity);
    SecuritiesByClient held;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        const double quantity = q.number(5);
        const QVariant price = numberOrNull(q, 2), variance = numberOrNull(q, 3);
        held[q.text(0)].push_back({q.text(1), quantity, price, variance, valueAt(quantity, price, variance),
                                   q.text(4) == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N")});
    }
    byScripName(held);
    return held;
}

SecuritiesByClient securitiesAtRates(const Session& s, const MarginStatementRequest& r) {
    // Grouped here on the stored columns; the price and variance each stands
    // for are chosen below, and rows that come to the same are added up.
    QString sql =
        QStringLiteral(
            "SELECT s1.CLIENTCD, s3.SH_NAME, s2.CLOS, s4.CLOS, s2.RATE_VAR, s2.RATE_VAR_NOELM, "
            "s3.VARIANCE, s3.VARIANCE_NOELM, s3.ILIQUID, %3 FROM %1 s1 "
            "JOIN %2 s3 ON s1.SCRIPCD = s3.SH_CODE "
            "LEFT JOIN %4 s2 ON s2.RATE_CODE = s1.SCRIPCD AND s2.RATE_SETTNO = ? AND s2.WDATE = ? "
            "LEFT JOIN %4 s4 ON s4.RATE_CODE = s1.SCRIPCD AND s4.RATE_SETTNO = ? AND s4.WDATE = ? "
            "WHERE s1.TRXDATE <= ? AND COALESCE(s1.EXCH, ?) = ?")
            .arg(s.table(tables::SECURITYDEPOSIT), s.table(tables::SHAREMST), kNetQuantity, s.table(tables::RATEFILE));
    // Follows the question marks: code and day for each rate join, then the deposit day and the
    // exchange twice.
    db::Params params{QStringLiteral("N"), r.rateDate, QStringLiteral("B"), r.rateDate,
                      r.asOnDate,          r.exchange, r.exchange};
    narrow(sql, params, r, true);
    sql += QStringLiteral(
        " GROUP BY s1.CLIENTCD, s3.SH_NAME, s2.CLOS, s4.CLOS, s2.RATE_VAR, s2.RATE_VAR_NOELM, "
        "s3.VARIANCE, s3.VARIANCE_NOELM, s3.ILIQUID");
    struct Key {
        QString scrip, price, variance, illiquid;
        bool operator<(const Key& o) const {
            return std::tie(scrip, price, variance, illiquid) < std::tie(o.scrip, o.price, o.variance, o.illiquid);
        }
    };
    std::map<QString, std::map<Key, HeldSecurity>> grouped;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        const QVariant price = firstSet({numberOrNull(q, 2), numberOrNull(q, 3)});
        // The rate's variance comes from the "N" row alone, even when the price is the "B" row's.
        // With ELM excluded, the scrip's plain VARIANCE is the last resort: both NOELM columns
        // NULL and VARIANCE 80 give 80.
        const QVariant variance = r.excludeElm ? firstSet({numberOrNull(q, 5), numberOrNull(q, 7), numberOrNull(q, 6)})
                                               : firstSet({numberOrNull(q, 4), numberOrNull(q, 6)});
        const QString illiquid = q.isNull(8) ? QStringLiteral("N") : q.text(8);
        // The first row of a key creates the entry at quantity 0 and later ones add to it. Rows of
        // 60 and 40 that differ only in a "B" price not chosen become one holding of 100.
        HeldSecurity& h = grouped[q.text(0)][{q.text(1), keyOf(price), keyOf(variance), illiquid}];
        h.scrip = q.text(1);
        h.price = price;
        h.variance = variance;
        h.illiquid = illiquid;
        h.quantity += q.number(9);
    }
    SecuritiesByClient held;
    // Zero is tested only after adding up, since merged rows of 50 and -50 cancel.
    for (auto& [client, scrips] : grouped)
        for (auto& [key, h] : scrips)
            if (h.quantity != 0) {
                // Without a price the value is 0 here, where securitiesAtValuePrices leaves it
                // NULL; the price itself stays NULL.
                h.value = h.price.isNull() ? QVariant(0.0) : valueAt(h.quantity, h.price, h.variance);
                held[client].push_back(h);
            }
    byScripName(held);
    return held;
}

// Looks at the deposits of all clients and exchanges, whatever the request narrows to, so a scrip
// held by another client can refuse the statement.
void refuseTwicePricedScrips(const Session& s, const MarginStatementRequest& r, bool ratePrices) {
    const collateral::HeldScrips deposited{
        QStringLiteral("SELECT s1.SCRIPCD FROM %1 s1 WHERE s1.TRXDATE <= ?").arg(s.table(tables::SECURITYDEPOSIT)),
        {r.asOnDate}};
    // Without a pinned day no date is passed, matching the join in securitiesAtValuePrices, which
    // then has no date condition.
    const QStringList refusals =
        ratePrices ? collateral::twiceRatedScrips(s, r.rateDate, deposited)
                   : collateral::twiceValuedScrips(
                         s, r.pinCollateralPrices ? std::optional(r.collateralPriceDate) : std::nullopt, deposited);
    if (!refusals.isEmpty())
        throw StatementRefused(refusals.join(QLatin1Char('\n')).toStdString());
}

}  // namespace velto::margin
