#include "MissingContracts.h"

#include "masters/ContractName.h"

#include <stdexcept>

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
    // A contract is added only with a lot known for its kind: a garbled or
    // new symbol would otherwise get a guessed one, and every lot count of
    // its trades with it. Nothing is added then; the import fails whole.
    QStringList unknown;
    for (const Missing& m : missing)
        if (!masters::lotAndMultiplierOf(m.type, m.symbol))
            unknown << QStringLiteral("%1 (%2)").arg(m.name, masters::unknownPairReason(m.type, m.symbol));
    if (!unknown.isEmpty())
        throw std::runtime_error(QStringLiteral("Trades of %1 name contracts the contract master lacks and whose lot "
                                                "is not known: %2. Add them with their lot in Contract "
                                                "Specification, or import a contract master that gives lots, then "
                                                "import again.")
                                     .arg(scope.exchange, unknown.join(QStringLiteral(", ")))
                                     .toStdString());
    for (const Missing& m : missing) {
        const masters::LotAndMultiplier lot = *masters::lotAndMultiplierOf(m.type, m.symbol);
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, CONTNAME, "
                                 "COMULTIPLIER, MKTLOT) VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(contracts),
                  {scope.exchange, m.type, m.symbol, m.expiry.isValid() ? QVariant(m.expiry) : QVariant(), m.name,
                   lot.multiplier, lot.lot});
    }
    return int(missing.size());
}

QStringList missingContracts(const Session& s, const TradeScope& scope, const schema::Table& contracts) {
    QStringList missing;
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT COALESCE(T.SECURITYNAME, '') FROM %1 T WHERE %2 AND NOT EXISTS "
                       "(SELECT 1 FROM %3 K WHERE K.EXCHANGE = ? AND K.CONTNAME = T.SECURITYNAME) ORDER BY 1")
            .arg(scope.sql(s), scope.where(QStringLiteral("T")), s.table(contracts)),
        joined({scope.params(), {scope.exchange}}));
    while (q.next())
        missing << q.text(0);
    return missing;
}

}  // namespace velto::trades
