/*
 * Computes a client's net position in one statement and turns its rows into lines with an average
 * rate and a mark-to-market figure. The inner query stacks two halves of the same columns: the
 * day's trades at their net prices, and the earlier open position at the previous closing prices.
 * The outer query adds both halves up per symbol, expiry, multiplier and closing price. The loop
 * then derives the remaining figures from those sums.
 */
#include "ClientNetPosition.h"

#include "PriceMatch.h"
#include "SqlText.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "common/Session.h"
#include "platform/db/Connection.h"

#include <cmath>

namespace velto::reports::positions {

namespace {

// The contract line's columns the price match reads, then its sums at `price`.
QString lineColumns(const QString& price) {
    // The value sums have no ELSE, so a side without trades gives null rather than 0. Net value
    // turns the sign round: buying 10 at 100 with multiplier 5 gives -5000, selling them gives
    // 5000. A null price counts as 0 in the net value alone.
    return QStringLiteral(
               "T.SECURITYNAME, T.SYMBOL, T.EXPIRYDATE, %2 AS MULTIPLIER, T.EXCHANGE, T.STRIKEPRICE, T.OPTIONTYPE, "
               "SUM(CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END) AS PURQTY, "
               "SUM(CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY * %1 * %2 END) AS PUR_VALUE, "
               "SUM(CASE WHEN T.TRN_QTY < 0 THEN -T.TRN_QTY ELSE 0 END) AS SALEQTY, "
               "ABS(SUM(CASE WHEN T.TRN_QTY < 0 THEN T.TRN_QTY * %1 * %2 END)) AS SALE_VALUE, "
               "SUM(T.TRN_QTY) AS QTY, SUM(0 - T.TRN_QTY * COALESCE(%1, 0) * %2) AS NET_VALUE")
        .arg(price, multiplierSql(QStringLiteral("T.MULTIPLIER")));
}

// Finer than the outer grouping, because the closing price join on A reads the contract's own
// columns. Raw multipliers of null, 0 and 1 form separate groups here and meet again outside,
// where all three read as 1.
const QString kLineGroup = QStringLiteral(
    " GROUP BY T.CLIENTCODE, T.SECURITYNAME, T.SYMBOL, T.EXPIRYDATE, T.MULTIPLIER, T.EXCHANGE, T.STRIKEPRICE, "
    "T.OPTIONTYPE");

}  // namespace

QList<ClientNetLine> clientNetPosition(const Session& s, const ClientNetRequest& r) {
    const QString trades = s.table(tables::COTRNMAST);
    SqlText sql;
    // UNION ALL keeps two equal rows from collapsing into one. The trade date has to lie after
    // prevRateDate, or the day's trades would be counted in both halves. Contracts already flat at
    // the previous closing are dropped by the inner HAVING.
    sql << QStringLiteral(
               "SELECT A.SYMBOL, A.EXPIRYDATE, A.MULTIPLIER, SUM(A.PURQTY), SUM(A.PUR_VALUE), SUM(A.SALEQTY), "
               "SUM(A.SALE_VALUE), SUM(A.QTY), SUM(A.NET_VALUE), COALESCE(R.CLOSPRICE, 0) FROM (SELECT ")
        << lineColumns(QStringLiteral("T.NETPRICE")) << QStringLiteral(" FROM %1 T").arg(trades);
    // The day's trades, close-outs included.
    sql.bind(QStringLiteral(" WHERE T.TRADE_DATE = ?"), dateValue(r.tradeDate))
            .bind(QStringLiteral(" AND T.TRADESTATUS IN ('11', 'CL', '12') AND T.EXCHANGE = ?"), r.exchange)
            .bind(QStringLiteral(" AND T.CLIENTCODE = ?"), r.client)
        << kLineGroup << QStringLiteral(" UNION ALL SELECT ") << lineColumns(QStringLiteral("P.CLOSPRICE"))
        << QStringLiteral(" FROM %1 T").arg(trades)
        << closingPriceJoin(s, QStringLiteral("P"), QStringLiteral("T"), r.prevRateDate, tables::CODAILYPRICE);
    // The position brought forward: open contracts traded up to the previous closing.
    sql.bind(QStringLiteral(" WHERE T.TRADE_DATE <= ?"), dateValue(r.prevRateDate))
            .bind(QStringLiteral(" AND T.EXPIRYDATE > ?"), dateValue(r.prevRateDate))
            .bind(QStringLiteral(" AND T.TRADESTATUS IN ('11', '12') AND T.EXCHANGE = ?"), r.exchange)
            .bind(QStringLiteral(" AND T.CLIENTCODE = ?"), r.client)
        << kLineGroup << QStringLiteral(", P.CLOSPRICE HAVING SUM(T.TRN_QTY) <> 0) A")
        << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("A"), r.rateDate, tables::CODAILYPRICE)
        << QStringLiteral(" GROUP BY A.SYMBOL, A.EXPIRYDATE, A.MULTIPLIER, R.CLOSPRICE")
        << (r.openOnly ? QStringLiteral(" HAVING SUM(A.QTY) <> 0") : QString())
        << QStringLiteral(" ORDER BY A.SYMBOL, A.EXPIRYDATE, R.CLOSPRICE");
    QList<ClientNetLine> lines;
    auto q = s.db().query(sql.text, sql.params);
    // Reads the current row, so it may be called only after next() has succeeded.
    const auto optional = [&](int column) { return q.isNull(column) ? std::nullopt : std::optional(q.number(column)); };
    while (q.next()) {
        ClientNetLine l;
        // Columns are read by position and must follow the outer SELECT list.
        l.symbol = q.text(0);
        l.expiry = q.date(1);
        l.multiplier = q.number(2);
        l.purQty = q.number(3);
        l.purValue = optional(4);
        l.saleQty = q.number(5);
        l.saleValue = optional(6);
        l.netQty = q.number(7);
        l.netValue = q.number(8);
        l.closeRate = q.number(9);
        // The multiplier is never 0 here: an empty or 0 one reads as 1.
        if (l.netQty == 0)
            l.avgRate = 0;
        else
            l.avgRate = roundDecimal(std::abs(l.netValue / l.multiplier) / std::abs(l.netQty), 2);
        // Buying 10 at 100 with multiplier 5 and closing at 103 gives 5150 - 5000 = 150. When the
        // quantity nets to 0 the first term vanishes and the net value itself is the result.
        l.mtm = l.netQty * l.closeRate * l.multiplier + l.netValue;
        lines << l;
    }
    return lines;
}

}  // namespace velto::reports::positions
