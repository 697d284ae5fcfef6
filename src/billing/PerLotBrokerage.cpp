#include "PerLotBrokerage.h"

#include "brokerage/AdhocRates.h"
#include "brokerage/BrokerageSettings.h"
#include "brokerage/NetPrice.h"
#include "brokerage/SchemeCalendar.h"
#include "brokerage/TradeTriggers.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

int PerLotBrokerage::apply(Session& s) const {
    if (statuses.isEmpty())
        return 0;
    db::Connection& c = s.db();
    const QString marks = QStringList(statuses.size(), QStringLiteral("?")).join(u',');
    const auto [amount, amountParams] = brokerage::adhocAmountSql(s, QStringLiteral("LOT"));
    const brokerage::SchemeCalendar lotScheme{{QStringLiteral("LOT")}};
    const QString lot = QStringLiteral(
                            "(SELECT MAX(COALESCE(K.MKTLOT, 1)) FROM %1 K WHERE K.CONTNAME = T.SECURITYNAME "
                            "AND K.EXCHANGE = T.EXCHANGE)")
                            .arg(s.table(tables::CUCONTRACTS));
    // Signed by the client's brokerage method as the slabs' expiry pass
    // signs it: a "Pay" client's brokerage is stored negative, as his bill
    // carries it, and an "Ignore" client's is 0, as his bill built client by
    // client charges him none.
    const QString signedAmount =
        QStringLiteral(
            "CASE (SELECT MAX(%1) FROM %2 F WHERE F.PARTY_CD = T.CLIENTCODE AND F.EXCHANGE = T.EXCHANGE) "
            "WHEN ? THEN 0 - %3 WHEN ? THEN 0 ELSE %3 END")
            .arg(brokerage::BrokerageSettings::methodSql(QStringLiteral("F")), s.table(tables::CUPARTYMST_FIXES),
                 c.dialect().roundSql(QStringLiteral("ABS(T.TRN_QTY) * 1.0 / %1 * COALESCE(%2, 0)").arg(lot, amount),
                                      4));
    // A client is charged once one of his trades of these statuses is at a
    // price, and then on each of them, those at 0 too; a client whose
    // positions all expired worthless keeps what the slabs' expiry pass gave.
    QString where =
        QStringLiteral(
            " WHERE T.TRADE_DATE = ? AND T.EXCHANGE = ? AND T.TRADESTATUS IN (%2) AND %3 AND %4 IS NOT NULL "
            "AND EXISTS (SELECT 1 FROM %1 P WHERE P.TRADE_DATE = T.TRADE_DATE AND P.EXCHANGE = T.EXCHANGE "
            "AND P.CLIENTCODE = T.CLIENTCODE AND P.TRADESTATUS IN (%2) AND P.TRADEPRICE <> 0)")
            .arg(s.table(tables::CUTRNMAST), marks,
                 lotScheme.sql(s, QStringLiteral("T.CLIENTCODE"), QStringLiteral("T.TRADE_DATE")), lot);
    db::Params whereParams{tradeDate, exchange};
    for (const QString& status : statuses)
        whereParams.add(status);
    whereParams.append(lotScheme.params());
    for (const QString& status : statuses)
        whereParams.add(status);
    if (!client.isEmpty()) {
        where += QStringLiteral(" AND T.CLIENTCODE = ?");
        whereParams.add(client);
    }
    db::Params params{QStringLiteral("Pay")};
    params.append(amountParams).add(QStringLiteral("Ignore")).append(amountParams).append(whereParams);
    // An older installation's trigger would price the rows again as they are
    // written; it is back on before the run commits.
    brokerage::TriggerPause pause(s, QStringLiteral("TRN_BROK"));
    const int rows = c.execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = %2, BROKRECAL = 'Y'%3")
                                   .arg(s.table(tables::CUTRNMAST), signedAmount, where),
                               params);
    // The net price moves with the amount, as every engine that writes
    // brokerage moves it.
    c.execute(
        QStringLiteral("UPDATE %1 AS T SET NETPRICE = %2%3")
            .arg(s.table(tables::CUTRNMAST),
                 brokerage::amountNetPriceSql(c.dialect(), QStringLiteral("T.TRN_BROK"), QStringLiteral("T")), where),
        whereParams);
    pause.resume();
    return rows;
}

}  // namespace velto::billing
