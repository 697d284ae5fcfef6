#include "WaitingClients.h"

#include "trades/ImportHooks.h"

namespace velto::trades {

qint64 countWaitingClients(const Session& s, const TradeScope& scope) {
    return s.db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT T.CLIENTCODE, "
                               "COALESCE(M.BROK_STRIKEPREM, P.BROK_STRIKEPREM, 'N') AS SWITCH FROM %1 T "
                               "JOIN %2 M ON M.PAR_CODE = T.CLIENTCODE CROSS JOIN %3 P WHERE %4) X")
                    .arg(scope.sql(s), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                         scope.where(QStringLiteral("T"))),
                scope.params())
        .toLongLong();
}

void priceWaitingClients(ImportContext& context, const QString& dayTable, const TradeScope& scope) {
    const ImportBrokerage& price = importBrokerage();
    if (!price)
        return;
    Session& s = context.session;
    QStringList clients;
    db::Query q = s.db().query(QStringLiteral("SELECT DISTINCT T.CLIENTCODE FROM %1 T WHERE %2 AND EXISTS "
                                              "(SELECT 1 FROM %3 M WHERE M.PAR_CODE = T.CLIENTCODE) ORDER BY 1")
                                   .arg(scope.sql(s), scope.where(QStringLiteral("T")), s.table(tables::CUPARTYMST)),
                               scope.params());
    while (q.next())
        clients << q.text(0);
    for (const QString& client : clients)
        price(s, dayTable, client, context.params.tradeDate, context.params.exchange);
}

void calculateBrokerage(ImportContext& context, ClientStep step, const QString& dayTable, const TradeScope& scope,
                        qint64 rejected) {
    if (!context.params.calculateBrokerage)
        return;
    if (context.caption)
        context.caption(QStringLiteral("Calculating Brokerage"));
    if (step == ClientStep::Price) {
        priceWaitingClients(context, dayTable, scope);
    } else if (step == ClientStep::Count) {
        const qint64 clients = countWaitingClients(context.session, scope);
        if (clients > 0 && context.counts)
            context.counts(clients, rejected);
    }
}

}  // namespace velto::trades
