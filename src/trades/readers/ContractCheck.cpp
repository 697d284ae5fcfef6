/*
 * Stops an import whose staged rows name contracts that the master lacks for the given exchanges,
 * using one query that returns just the unknown names and filling in the result when there are
 * some.
 */
#include "ContractCheck.h"

namespace velto::trades {

bool contractsKnown(const Session& s, const TradeScope& scope, const QStringList& exchanges, ReaderResult& result) {
    QStringList marks;
    // The scope's values go in first because its condition stands before the exchange list in the
    // text. Two exchanges give "?, ?"; at least one is needed, as an empty IN list is not standard
    // SQL.
    db::Params params = scope.params();
    for (const QString& exchange : exchanges) {
        marks << QStringLiteral("?");
        params.add(exchange);
    }
    QStringList missing;
    // A row without a contract name equals nothing in the master, so it counts as missing too.
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT T.SECURITYNAME FROM %1 T WHERE %2 AND NOT EXISTS (SELECT 1 FROM %3 K WHERE "
                       "K.CONTNAME = T.SECURITYNAME AND K.EXCHANGE IN (%4)) ORDER BY 1")
            .arg(scope.sql(s), scope.where(QStringLiteral("T")), s.table(tables::CUCONTRACTS),
                 marks.join(QStringLiteral(", "))),
        params);
    while (q.next())
        missing << q.text(0);
    if (missing.isEmpty())
        return true;
    result.message = {QStringLiteral("Message"),
                      QStringLiteral("Trade Import is Cancelled,Some Contracts are Missing. Import Contract Master "
                                     "then Import Trade File Again"),
                      ui::Icon::Information, ui::Buttons::Ok};
    ValidationResult named;
    named.outcome = TransferOutcome::Cancelled;
    named.message = result.message.text;
    named.missing = missing;
    result.validation = named;
    result.impFlag = true;
    return false;
}

}  // namespace velto::trades
