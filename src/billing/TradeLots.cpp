#include "TradeLots.h"

#include "platform/db/Dialect.h"

namespace velto::billing {

QString referenceRateSql(const Session& s) {
    return QStringLiteral("(SELECT MAX(r.REF_RATE) FROM %1 r WHERE r.SYMB = t.SYMBOL AND r.TRDATE = t.TRADE_DATE)")
        .arg(s.table(tables::RBIREFRATE));
}

void fillLotsAndReferenceRates(Session& s, const QDate& day, const QString& exchange) {
    db::Connection& c = s.db();
    const QString trades = s.table(tables::CUTRNMAST);
    // An empty market lot is the USDINR lot of 1000; a contract missing from
    // the master leaves UNIT empty.
    const QString lot = QStringLiteral(
                            "(SELECT MAX(COALESCE(k.MKTLOT, 1000)) FROM %1 k WHERE k.EXCHANGE = ? "
                            "AND k.CONTNAME = t.SECURITYNAME)")
                            .arg(s.table(tables::CUCONTRACTS));
    c.execute(QStringLiteral("UPDATE %1 AS t SET UNIT = %2 WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? "
                             "AND t.UNIT IS NULL")
                  .arg(trades, c.dialect().roundSql(QStringLiteral("t.TRN_QTY * 1.0 / ") + lot, 0)),
              {exchange, day, exchange});
    const QString rate = referenceRateSql(s);
    c.execute(QStringLiteral("UPDATE %1 AS t SET REF_PRICE = %2 WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? "
                             "AND t.SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY') AND %2 IS NOT NULL "
                             "AND t.REF_PRICE IS NULL")
                  .arg(trades, rate),
              {day, exchange});
}

}  // namespace velto::billing
