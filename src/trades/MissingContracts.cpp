#include "MissingContracts.h"

#include "masters/ContractName.h"

namespace velto::trades {

int OpenCont(const Session& s, const TradeScope& scope) {
    db::Connection& c = s.db();
    const QString contracts = s.table(tables::CUCONTRACTS);
    struct Missing {
        QString type, symbol, name;
        QDate expiry;
    };
    QList<Missing> missing;
    db::Query q = c.query(QStringLiteral("SELECT DISTINCT T.INSTRUMENT_TYPE, T.SYMBOL, T.EXPIRYDATE, T.SECURITYNAME "
                                         "FROM %1 T WHERE %2 AND T.SECURITYNAME IS NOT NULL AND NOT EXISTS "
                                         "(SELECT 1 FROM %3 K WHERE K.EXCHANGE = ? AND K.CONTNAME = T.SECURITYNAME)")
                              .arg(scope.sql(s), scope.where(QStringLiteral("T")), contracts),
                          joined({scope.params(), {scope.exchange}}));
    while (q.next())
        missing.append({q.text(0), q.text(1), q.text(3), q.date(2)});
    for (const Missing& m : missing) {
        const masters::LotAndMultiplier lot = masters::lotAndMultiplierOf(m.symbol);
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, CONTNAME, "
                                 "COMULTIPLIER, MKTLOT) VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(contracts),
                  {scope.exchange, m.type, m.symbol, m.expiry.isValid() ? QVariant(m.expiry) : QVariant(), m.name,
                   lot.multiplier, lot.lot});
    }
    return missing.size();
}

}  // namespace velto::trades
