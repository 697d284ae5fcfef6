#include "LedgerScreenSetup.h"

#include "common/CollateralPrices.h"
#include "common/CompanySwitch.h"
#include "schema/Tables.h"

namespace velto::accounts {

LedgerScreenSetup ledgerScreenSetup(const Session& s, const QString& exchange) {
    LedgerScreenSetup out;
    const QString prefix = s.vars.compPrefix;
    out.includeSibling = prefix == QLatin1String("KWO");
    if (matchesPattern(prefix, QStringLiteral("EJU*"))) {
        out.showMargin = false;
        out.marginCaption = QStringLiteral("Margin");
    }
    const bool yearOfNse = matchesPattern(prefix, QStringLiteral("HOJ*")) ||
                           matchesPattern(prefix, QStringLiteral("QOX*")) || prefix == QLatin1String("KWO");
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT FINYRFROM, FINYRTO, VALDATEINFIN FROM %1 WHERE EXCHANGE = ?")
                            .arg(s.table(tables::CUPARA)),
                        {yearOfNse ? QStringLiteral("NSE") : exchange});
    if (!row)
        return out;
    if (!row->isNull(0))
        out.from = row->date(0);
    if (!row->isNull(1))
        out.to = row->date(1);
    out.valueDates = row->text(2) != QLatin1String("N");
    return out;
}

SecurityValue securityValue(const Session& s, const QString& client, const QDate& to) {
    db::Connection& c = s.db();
    const QString prices = s.table(tables::SECURITYVALUEPRICE);
    const QString deposits = s.table(tables::SECURITYDEPOSIT);
    db::Params priceParams;
    QString priced;
    std::optional<QDate> priceDay;
    if (matchesPattern(s.vars.compPrefix, QStringLiteral("KWO*"))) {
        const QVariant latest =
            c.scalar(QStringLiteral("SELECT MAX(VALUEDATE) FROM %1 WHERE VALUEDATE < ?").arg(prices), {to.addDays(1)});
        priceDay = latest.isNull() ? to : db::toDateTime(latest).date();
        priced = QStringLiteral(" AND p.VALUEDATE = ?");
        priceParams.add(*priceDay);
    }
    SecurityValue out;
    out.refusals = collateral::twiceValuedScrips(
        s, priceDay,
        {QStringLiteral("SELECT d.SCRIPCD FROM %1 d WHERE d.CLIENTCD = ? AND d.TRXDATE < ?").arg(deposits),
         {client, to.addDays(1)}});
    if (!out.refusals.isEmpty())
        return out;

    db::Params params{client, to.addDays(1)};
    params.append(priceParams);
    auto q = c.query(QStringLiteral("SELECT SUM(COALESCE(d.DQTYCREDIT, 0) - COALESCE(d.DQTYDEBIT, 0)), p.CLOSPRICE, "
                                    "m.VARIANCE FROM %1 d JOIN %2 p ON p.SCRIPCD = d.SCRIPCD "
                                    "JOIN %3 m ON m.SH_CODE = d.SCRIPCD WHERE d.CLIENTCD = ? AND d.TRXDATE < ?%4 "
                                    "GROUP BY d.CLIENTCD, p.CLOSPRICE, m.VARIANCE")
                         .arg(deposits, prices, s.table(tables::SHAREMST), priced),
                     params);
    while (q.next()) {
        const double quantity = q.number(0);
        if (quantity == 0)
            continue;
        out.value += quantity * q.number(1) * (q.isNull(2) ? 100.0 : q.number(2)) / 100.0;
    }
    return out;
}

}  // namespace velto::accounts
