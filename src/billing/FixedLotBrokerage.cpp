/*
 * Replaces the brokerage of close-out trades with a fixed amount per lot, through one UPDATE
 * shared by both entry points. apply() narrows it by scheme and day, applyTo() by client code
 * alone; each hands update() a condition on the alias T with its parameters. The close-outs must
 * already be in the trade table, since rows are changed but not added.
 */
#include "FixedLotBrokerage.h"

#include "brokerage/AdhocRates.h"
#include "brokerage/SchemeCalendar.h"
#include "brokerage/TradeTriggers.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

int FixedLotBrokerage::apply(const Session& s) const {
    const brokerage::SchemeCalendar lot{{QStringLiteral("LOT")}, false};
    // Tests the client, not the row: one close-out at a price other than 0 also lets in his
    // close-outs at 0.
    const QString priced = QStringLiteral(
                               "EXISTS (SELECT 1 FROM %1 X WHERE X.CLIENTCODE = T.CLIENTCODE "
                               "AND X.TRADE_DATE = T.TRADE_DATE AND X.EXCHANGE = T.EXCHANGE "
                               "AND X.TRADESTATUS = 'CL' AND X.TRADEPRICE <> 0) AND ")
                               .arg(s.table(tables::CUTRNMAST));
    return update(s, priced + lot.sql(s, QStringLiteral("T.CLIENTCODE"), QStringLiteral("T.TRADE_DATE")), lot.params());
}

int FixedLotBrokerage::applyTo(const Session& s, const QString& client) const {
    return update(s, QStringLiteral("T.CLIENTCODE = ?"), {client});
}

int FixedLotBrokerage::update(const Session& s, const QString& clients, const db::Params& clientParams) const {
    db::Connection& c = s.db();
    const auto [amount, amountParams] = brokerage::adhocAmountSql(s, QStringLiteral("LOT"));
    const QString lot = QStringLiteral(
                            "(SELECT MAX(COALESCE(K.MKTLOT, 1)) FROM %1 K WHERE K.CONTNAME = T.SECURITYNAME "
                            "AND K.EXCHANGE = T.EXCHANGE)")
                            .arg(s.table(tables::CUCONTRACTS));
    // The 1.0 keeps an integer division from dropping part lots: 1500 in lots of 1000 at 20 a lot
    // is 1.5 * 20 = 30.
    const QString brokerage =
        c.dialect().decimalSql(QStringLiteral("ABS(T.TRN_QTY) * 1.0 / %1 * COALESCE(%2, 0)").arg(lot, amount));
    // An older installation's trigger would price the row again as it is
    // written; it is back on before the run commits.
    brokerage::TriggerPause pause(s, QStringLiteral("TRN_BROK"));
    // Parameters follow the order of the text: amount, day, exchange, clients. Without the EXISTS
    // a trade missing from the contract master would get a NULL brokerage.
    const int rows = c.execute(
        QStringLiteral("UPDATE %1 AS T SET TRN_BROK = %2, BROKRECAL = 'Y' WHERE T.TRADE_DATE = ? AND T.EXCHANGE = ? "
                       "AND T.TRADESTATUS = 'CL' AND EXISTS (SELECT 1 FROM %3 K WHERE K.CONTNAME = T.SECURITYNAME "
                       "AND K.EXCHANGE = T.EXCHANGE) AND %4")
            .arg(s.table(tables::CUTRNMAST), brokerage, s.table(tables::CUCONTRACTS), clients),
        db::Params(amountParams).add(tradeDate).add(exchange).append(clientParams));
    pause.resume();
    return rows;
}

}  // namespace velto::billing
