/*
 * Compares the contract names of a scope's staged trades with a contract master, under the scope's
 * exchange. One function adds what is lacking, the other only reports it. Both bind the scope's
 * parameters first and the exchange last, because the placeholder of the NOT EXISTS part stands
 * after the scope's own text.
 */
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
        masters::LotAndMultiplier lot;
    };
    // Every row is sorted into one of these two lists before the first insert, so one unknown pair
    // stops the run with the master untouched.
    QList<Missing> missing;
    QStringList unknown;
    // A null name equals no CONTNAME and would pass NOT EXISTS as missing, so IS NOT NULL keeps
    // such trades from adding a nameless contract.
    db::Query q = c.query(QStringLiteral("SELECT DISTINCT T.INSTRUMENT_TYPE, T.SYMBOL, T.EXPIRYDATE, T.SECURITYNAME "
                                         "FROM %1 T WHERE %2 AND T.SECURITYNAME IS NOT NULL AND NOT EXISTS "
                                         "(SELECT 1 FROM %3 K WHERE K.EXCHANGE = ? AND K.CONTNAME = T.SECURITYNAME)")
                              .arg(scope.sql(s), scope.where(QStringLiteral("T")), contracts),
                          joined({scope.params(), {scope.exchange}}));
    // A contract is added only with a lot known for its kind: a garbled or
    // new symbol would otherwise get a guessed one, and every lot count of
    // its trades with it. Nothing is added then; the import fails whole.
    while (q.next()) {
        const QString type = q.text(0), symbol = q.text(1), name = q.text(3);
        if (const auto lot = masters::lotAndMultiplierOf(type, symbol))
            missing.append({type, symbol, name, q.date(2), *lot});
        else
            unknown << QStringLiteral("%1 (%2)").arg(name, masters::unknownPairReason(type, symbol));
    }
    if (!unknown.isEmpty())
        throw std::runtime_error(QStringLiteral("Trades of %1 name contracts the contract master lacks and whose lot "
                                                "is not known: %2. Add them with their lot in Contract "
                                                "Specification, or import a contract master that gives lots, then "
                                                "import again.")
                                     .arg(scope.exchange, unknown.join(QStringLiteral(", ")))
                                     .toStdString());
    for (const Missing& m : missing) {
        // An expiry that did not read as a valid date is stored as null.
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, CONTNAME, "
                                 "COMULTIPLIER, MKTLOT) VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(contracts),
                  {scope.exchange, m.type, m.symbol, m.expiry.isValid() ? QVariant(m.expiry) : QVariant(), m.name,
                   m.lot.multiplier, m.lot.lot});
    }
    return int(missing.size());
}

// An empty answer means that nothing is missing. Trades with a null name are not skipped here as
// they are in OpenCont: COALESCE turns them into a single "" entry, which sorts with the others.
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
