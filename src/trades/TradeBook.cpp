/*
 * Builds the SQL text and bound values of two read queries on one exchange's trades of a day,
 * without running either. Both take their condition from one helper that adds each value as it
 * writes its placeholder, so text and values stay in step. Table names and the multiplier
 * expression go into the text itself.
 */
#include "TradeBook.h"
#include "common/ContractMultiplier.h"

namespace velto::trades {

namespace {

// The text names columns through the alias T, which the calling statement must give the trade
// table. Its placeholders must stay the statement's first, since their values are added here.
QString where(const TradeBookRequest& r, db::Params& params) {
    params.add(r.exchange).add(r.day);
    QString condition = QStringLiteral("T.EXCHANGE = ? AND T.TRADE_DATE = ?");
    if (!r.client.isEmpty()) {
        condition += QStringLiteral(" AND T.CLIENTCODE = ?");
        params.add(r.client);
    }
    return condition;
}

}  // namespace

TradeBookQuery clientTotals(const Session& s, const TradeBookRequest& r) {
    TradeBookQuery q;
    const QString condition = where(r, q.params);
    // TRN_QTY carries the side in its sign: rows of 50 and -20 give BOUGHT 50 and SOLD 20, and
    // both add to TRADED through ABS. DISTINCT counts a trade split over two rows once. The left
    // join keeps clients without a party row, with a NULL name.
    q.sql = QStringLiteral(
                "SELECT T.CLIENTCODE AS CODE, MIN(P.PAR_NAME) AS NAME, COUNT(DISTINCT T.TRADENO) AS TRADES, "
                "SUM(CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END) AS BOUGHT, "
                "SUM(CASE WHEN T.TRN_QTY < 0 THEN 0 - T.TRN_QTY ELSE 0 END) AS SOLD, "
                "SUM(ABS(T.TRN_QTY) * T.TRADEPRICE * %4) AS TRADED, "
                "SUM(T.TRN_BROK) AS BROKERAGE "
                "FROM %1 T LEFT JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE WHERE %3 "
                "GROUP BY T.CLIENTCODE ORDER BY T.CLIENTCODE")
                .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), condition,
                     multiplierSql(QStringLiteral("T.MULTIPLIER")));
    return q;
}

TradeBookQuery dayTrades(const Session& s, const TradeBookRequest& r) {
    TradeBookQuery q;
    const QString condition = where(r, q.params);
    // Rows that are not OPTCUR get NULL as option type and strike, whatever the table holds there.
    q.sql = QStringLiteral(
                "SELECT T.CLIENTCODE AS CODE, T.TRADENO, T.TRADE_TIME, T.SECURITYNAME AS CONTRACT, "
                "CASE WHEN T.INSTRUMENT_TYPE = 'OPTCUR' THEN T.OPTIONTYPE END AS OPTIONTYPE, "
                "CASE WHEN T.INSTRUMENT_TYPE = 'OPTCUR' THEN T.STRIKEPRICE END AS STRIKE, "
                "CASE WHEN T.TRN_QTY < 0 THEN 'Sell' ELSE 'Buy' END AS SIDE, ABS(T.TRN_QTY) AS UNITS, "
                "T.TRADEPRICE AS PRICE, T.NETPRICE, T.TRN_BROK AS BROKERAGE "
                "FROM %1 T WHERE %2 ORDER BY T.CLIENTCODE, T.TRN_SLNO, T.ROW_ID")
                .arg(s.table(tables::CUTRNMAST), condition);
    return q;
}

}  // namespace velto::trades
