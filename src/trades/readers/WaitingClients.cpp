/*
 * Ties brokerage to the import's flow at two points: priceBeforeTransfer hangs the pricing on the
 * validator before it runs, calculateBrokerage acts once validation is over. Both test the tick
 * and the step in opposite ways, so a reader may call both and at most one of them does anything.
 */
#include "WaitingClients.h"

namespace velto::trades {

qint64 countWaitingClients(const Session& s, const TradeScope& scope) {
    // The inner join leaves out rows whose client the party master lacks, and an empty parameter
    // table makes the count 0.
    return s.db()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT T.CLIENTCODE, "
                               "COALESCE(M.BROK_STRIKEPREM, P.BROK_STRIKEPREM, 'N') AS SWITCH FROM %1 T "
                               "JOIN %2 M ON M.PAR_CODE = T.CLIENTCODE CROSS JOIN %3 P WHERE %4) X")
                    .arg(scope.sql(s), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                         scope.where(QStringLiteral("T"))),
                scope.params())
        .toLongLong();
}

void priceWaitingClients(ImportContext& context, const TradeScope& scope) {
    if (context.brokerage)
        context.brokerage.price(context.session, scope);
}

void priceBeforeTransfer(ImportContext& context, ClientStep step, StagedTradeValidator& validator) {
    if (step != ClientStep::Price || !context.params.calculateBrokerage)
        return;
    // The hook keeps the context by reference, so the context must live until the validator has
    // run.
    validator.beforeTransfer = [&context](const TradeScope& scope) {
        if (context.caption)
            context.caption(QStringLiteral("Calculating Brokerage"));
        priceWaitingClients(context, scope);
    };
}

void calculateBrokerage(ImportContext& context, ClientStep step, const TradeScope& scope, qint64 rejected) {
    if (step == ClientStep::Price || !context.params.calculateBrokerage)
        return;
    if (context.caption)
        context.caption(QStringLiteral("Calculating Brokerage"));
    if (step != ClientStep::Count)
        return;
    const qint64 clients = countWaitingClients(context.session, scope);
    if (clients > 0 && context.counts)
        context.counts(clients, rejected);
}

}  // namespace velto::trades
