// The bill run's bill amounts into the books: the clients' lines and the stock ledger's.

#include "BillRun.h"

#include "BillRunText.h"
#include "TradeGroups.h"
#include "WorkTables.h"
#include "common/ContractMultiplier.h"
#include "common/LedgerPosting.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

// The bills' net amounts to the clients (the member's own code to the
// clearing bank) and the value of each client's trades per contract to the
// stock ledger, one entry per bill with its charge lines.
void BillRun::postBillLines(const BillLines& lines) {
    const QString& exchange = request().exchange;
    const QString ownCode = GetOwnCmId(s_, exchange);
    const QString bank = GetClearingBank(s_, exchange);
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    if (!ownCode.isEmpty() && bank.isEmpty() &&
        s_.db().exists(QStringLiteral("SELECT 1 FROM %1 b WHERE %2 AND b.CLIENTID = ?").arg(table, bills.sql),
                       db::Params(bills.params).add(ownCode)))
        refuse(QStringLiteral("Clearing Bank A/c is Missing in Parameters!"));
    const QDateTime now = s_.db().serverNow();
    result().ledgerLines += journal().addSelected(
        QStringLiteral("SELECT b.BILLNO, b.BILLDATE, CASE WHEN b.CLIENTID = ? THEN ? ELSE b.CLIENTID END, ?, ?, ?, "
                       "b.BILLNO, b.BDATE, CASE WHEN b.NETAMT < 0 THEN -b.NETAMT ELSE 0 END, "
                       "CASE WHEN b.NETAMT > 0 THEN b.NETAMT ELSE 0 END, 'F', NULL, b.BDATE, 'S', ?, ?, ?, ?, "
                       "?, b.BRCODE, b.CLIENT_STATECD, b.DEALING_STATECD, b.DEALING_BRCODE, b.BROK, b.STAX, "
                       "b.NSETAX, b.STAMP, b.STAX_TURN FROM %1 b WHERE %2")
            .arg(table, bills.sql),
        db::Params{ownCode, bank, exchange, exchange + QStringLiteral("-SX"), lines.narration, lines.scripCode,
                   s_.vars.loginUserId.toUpper(), now.date(), now.time().toString(QStringLiteral("HH:mm:ss")),
                   s_.vars.machineIp}
            .append(bills.params),
        {QStringLiteral("TR_DATE"), QStringLiteral("TRN_FLAG"), QStringLiteral("SCRIPCD"), QStringLiteral("USERID"),
         QStringLiteral("CHNGDATE"), QStringLiteral("CHNGTIME"), QStringLiteral("MACHINEIP"), QStringLiteral("BRCODE"),
         QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"), QStringLiteral("DEALING_BRCODE"),
         QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("WNSETAX"), QStringLiteral("STAMP"),
         QStringLiteral("STAXTURN")},
        {EntryKind::Balanced, true});
    postStockLines(ownCode, lines.stockNarration);
}

// Per client and contract, the day's quantity times amount price times
// multiplier with the brokerage; and, where the company keeps them, the
// member's own-code mirror of each contract over every client.
void BillRun::postStockLines(const QString& ownCode, const QString& narration) {
    const db::Dialect& d = s_.db().dialect();
    const QString& exchange = request().exchange;
    const QDate day = request().tradeDate;
    const QString type = billTypeCode(request().type);
    const QString ddmm = day.toString(QStringLiteral("ddMM"));
    const bool ofClient = !request().client.isEmpty();
    // Per client (or over every client) and contract, aliased `g`: V, the
    // quantity times amount price times multiplier with the brokerage, and
    // BROK. The build left the bill's trades grouped, a few rows a client
    // and contract: read from there, where they hold the clients asked for;
    // else (the mirror of one client's run, over every client) from the trades.
    const auto values = [&](bool perClient, bool ofRunClients) -> SqlCondition {
        const QString client = perClient ? QStringLiteral("CLIENTCODE, ") : QString();
        const QString grouped = QStringLiteral(
            "(SELECT %1MULTIPLIER, SYMBOL, EXPIRYDATE, INSTRUMENT_TYPE, %2 AS V, SUM(BR) AS BROK FROM (%3) t "
            "GROUP BY %1MULTIPLIER, SYMBOL, EXPIRYDATE, INSTRUMENT_TYPE) g");
        const QString value = d.roundSql(QStringLiteral("SUM(A) + SUM(BR)"), 4);
        if (ofRunClients)
            // A group's trades are all on one side: their quantities times
            // amount prices add up to the side times its QA. The groups
            // hold the multiplier by its rule.
            return {grouped.arg(client, value,
                                QStringLiteral("SELECT CODE AS CLIENTCODE, MULTIPLIER, SYMBOL, EXPIRYDATE, "
                                               "INSTRUMENT_TYPE, SIDE * QA * MULTIPLIER AS A, BROK AS BR FROM %1")
                                    .arg(QLatin1String(kTradeGroupWork.name))),
                    {}};
        const SqlCondition trades = tradeSet(request().type, OptionMatch::AnyOption, QStringLiteral("t"), day, exchange,
                                             ofRunClients ? request().client : QString());
        const QString multiplier = multiplierSql(QStringLiteral("t.MULTIPLIER"));
        return {grouped.arg(client, value,
                            QStringLiteral("SELECT t.CLIENTCODE, %4 AS MULTIPLIER, t.SYMBOL, t.EXPIRYDATE, "
                                           "t.INSTRUMENT_TYPE, t.TRN_QTY * %1 * %4 AS A, "
                                           "COALESCE(t.TRN_BROK, 0) AS BR FROM %2 t WHERE %3")
                                .arg(amountPriceSql(d, QStringLiteral("t")), s_.table(tables::CUTRNMAST), trades.sql,
                                     multiplier)),
                trades.params};
    };
    const auto lines = [&](const QString& keyHead, const QString& code, bool mirrored) {
        const QString debit = mirrored ? QStringLiteral("CASE WHEN g.V > 0 THEN g.V ELSE 0 END")
                                       : QStringLiteral("CASE WHEN g.V < 0 THEN -g.V ELSE 0 END");
        const QString credit = mirrored ? QStringLiteral("CASE WHEN g.V < 0 THEN -g.V ELSE 0 END")
                                        : QStringLiteral("CASE WHEN g.V > 0 THEN g.V ELSE 0 END");
        const QString billNo = QStringLiteral("%1 || '/' || %2 || '-' || %1").arg(kText, code);
        return QStringLiteral(
                   "SELECT %1%2, ?, %3, %4, g.SYMBOL, g.EXPIRYDATE, g.INSTRUMENT_TYPE, ?, "
                   "%4 || %3 || %4, %2, ?, %5, %6, g.MULTIPLIER, g.BROK FROM ")
            .arg(keyHead, billNo, code, kText, debit, credit);
    };
    const QDate posted = context().postingDate;
    const QString shownDay = QLatin1Char('-') + dayText(day);
    const SqlCondition perClient = values(true, true);
    // A client's lines go with his bill: none where a bill of nothing at
    // all was removed. Asked once a contract, not once a trade.
    const QString billed = QStringLiteral(
                               " WHERE EXISTS (SELECT 1 FROM %1 b WHERE b.CLIENTID = g.CLIENTCODE AND b.BDATE = ? "
                               "AND b.EXCHANGE = ? AND b.BILLTYPE = ?)")
                               .arg(s_.table(tables::CUBILL));
    result().stockLines +=
        journal().addSelectedStock(lines(QString(), QStringLiteral("g.CLIENTCODE"), false) + perClient.sql + billed,
                                   db::Params{type, ddmm, posted, exchange, type, narration, shownDay, type, ddmm, day}
                                       .append(perClient.params)
                                       .add(day)
                                       .add(exchange)
                                       .add(type),
                                   {EntryKind::Balanced, true});

    const bool mirror =
        GetNotCrContra(s_) == QLatin1String("Y") && !ownCode.isEmpty() && (!ofClient || request().client == ownCode);
    if (!mirror)
        return;
    // The mirror's own entry: one-sided, beside the own code's bill, over
    // every client's trades.
    const SqlCondition everyClient = values(false, !ofClient);
    result().stockLines +=
        journal().addSelectedStock(lines(QStringLiteral("'MIRROR ' || "), kText, true) + everyClient.sql,
                                   db::Params{type, ownCode, ddmm, posted, ownCode, exchange, type, narration, ownCode,
                                              shownDay, type, ownCode, ddmm, day}
                                       .append(everyClient.params),
                                   {EntryKind::OwnStockMirror, true});
}

}  // namespace velto::billing
