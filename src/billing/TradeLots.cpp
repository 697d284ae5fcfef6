#include "TradeLots.h"

#include "platform/db/Dialect.h"

namespace velto::billing {

QString referenceRateSql(const Session& s) {
    return QStringLiteral("(SELECT MAX(r.REF_RATE) FROM %1 r WHERE r.SYMB = t.SYMBOL AND r.TRDATE = t.TRADE_DATE)")
        .arg(s.table(tables::RBIREFRATE));
}

void fillLotsAndReferenceRates(Session& s, const QDate& day, const QString& exchange, const QStringList& rateAgain) {
    db::Connection& c = s.db();
    // An empty market lot is the USDINR lot of 1000; a contract missing from
    // the master leaves UNIT empty.
    const QString lot = QStringLiteral(
                            "(SELECT MAX(COALESCE(k.MKTLOT, 1000)) FROM %1 k WHERE k.EXCHANGE = ? "
                            "AND k.CONTNAME = t.SECURITYNAME)")
                            .arg(s.table(tables::CUCONTRACTS));
    const QString rate = referenceRateSql(s);
    QString rated = QStringLiteral("t.SYMBOL IN (?, ?, ?) AND (t.REF_PRICE IS NULL");
    db::Params ratedParams{QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY")};
    if (!rateAgain.isEmpty()) {
        rated += QStringLiteral(" OR t.TRADESTATUS IN (%1)").arg(db::placeholders(rateAgain.size()));
        for (const QString& status : rateAgain)
            ratedParams.add(status);
    }
    rated += QStringLiteral(") AND %1 IS NOT NULL").arg(rate);
    // Both in one statement: each is a pass over a day of a million trades.
    db::Params params{exchange};
    params.append(ratedParams).add(day).add(exchange).append(ratedParams);
    c.execute(QStringLiteral("UPDATE %1 AS t SET UNIT = CASE WHEN t.UNIT IS NULL THEN %2 ELSE t.UNIT END, "
                             "REF_PRICE = CASE WHEN %3 THEN %4 ELSE t.REF_PRICE END "
                             "WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? AND (t.UNIT IS NULL OR (%3))")
                  .arg(s.table(tables::CUTRNMAST), c.dialect().roundSql(QStringLiteral("t.TRN_QTY * 1.0 / ") + lot, 0),
                       rated, rate),
              params);
}

}  // namespace velto::billing
