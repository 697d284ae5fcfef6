/*
 * Builds the SQL of a client-wise net position, as held on one day or over a range of dates, and
 * describes the result columns beside it. The request's mode picks the query, and tradeConditions
 * filters the trades for either. The as-on query is written here: trades are summed per client and
 * contract line, then joined to names, closing prices and fees, and summed again. The range query
 * comes from rangePositions. SQL text and bound values grow together, so parts must be appended in
 * the order their placeholders stand.
 */
#include "NetPositionII.h"

#include "PriceMatch.h"
#include "RangePositions.h"
#include "TradeSums.h"
#include "common/Parameters.h"
#include "common/Session.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

using namespace sums;

namespace {

// The open-ended fee rows the reports read.
const QDate kOpenEnded(2050, 12, 31);

// The as-on mode takes its day from dateFrom and reads neither dateTo nor expiry; a range uses
// both. The statuses differ too when BF/CF is left out: Booked for a day, NotCarried for a range.
SqlText tradeConditions(const Session& s, const NetPositionIIRequest& r) {
    TradeSelection t(s);
    t.exchange(r.exchange).instrument(r.kind).equals(QStringLiteral("T.CLIENTCODE"), r.client);
    if (r.asOn) {
        t.asOn(r.dateFrom);
        t.statuses(r.includeBfCf ? Statuses::Any : Statuses::Booked);
    } else {
        t.range(r.dateFrom, r.dateTo).equals(QStringLiteral("T.EXPIRYDATE"), r.expiry);
        t.statuses(r.includeBfCf ? Statuses::Any : Statuses::NotCarried);
    }
    return t.conditions();
}

// The client's own open-ended fee row and the exchange's default row, the
// latest of each serving, so that every trade meets one of each at most.
SqlText feeRows(const Session& s, const QString& exchange) {
    // The text is a parenthesised subquery for a join, and the caller must add LATEST = 1 itself.
    // A NULL client code becomes '', which is how the default row is found. Rows without DATEFROM
    // rank last on any engine: dates of 2020, 2021 and NULL get 2, 1 and 3.
    SqlText f;
    f << QStringLiteral(
             "(SELECT COALESCE(CLIENTCODE, '') AS CLIENTCODE, TRANSACTION_FEE_PERLAKH AS FEE, ROW_NUMBER() OVER "
             "(PARTITION BY COALESCE(CLIENTCODE, '') ORDER BY CASE WHEN DATEFROM IS NULL THEN 1 ELSE 0 END, "
             "DATEFROM DESC) AS LATEST FROM %1")
             .arg(s.table(tables::MARGINTABLE));
    f.bind(QStringLiteral(" WHERE EXCHANGE = ?"), exchange);
    // Only rows ending exactly on the open-ended date count; a row with another end date, or none,
    // is passed over. The bracket closes the subquery opened above.
    f.bind(QStringLiteral(" AND DATETO = ?)"), kOpenEnded);
    return f;
}

}  // namespace

PositionQuery netPositionIIAsOn(const Session& s, const NetPositionIIRequest& r) {
    const auto& d = s.db().dialect();
    // GetStaxRate gives a percentage, as the bills apply it.
    const double staxRate = GetStaxRate(s, r.dateFrom, r.exchange) / 100.0;
    const Terms terms = Terms::forServer(d.engine() == db::Engine::Postgres);
    const QString& unit = terms.unit;
    // Without a closing price the rate is 0, so the exposure is 0 and MTM comes down to the net
    // value alone.
    const QString close = QStringLiteral("COALESCE(R.CLOSPRICE, 0)");
    // Rounding to six decimals keeps a tiny remainder of fractional quantities from counting as an
    // open position. The test also keeps AVGRATE from dividing by zero.
    const QString netZero = d.roundSql(QStringLiteral("SUM(G.QTY)"), 6) + QStringLiteral(" = 0");
    // Only clients flagged 'C' show a rate. feeRows never gives a NULL code, so a NULL
    // M.CLIENTCODE means that the client has no row of his own and the default serves. An own row
    // with a NULL fee gives 0, not the default.
    const QString turnper = QStringLiteral(
        "CASE WHEN P1.TRANSACTIONFEEAPPLIED = 'C' THEN COALESCE(CASE WHEN M.CLIENTCODE IS NULL THEN M1.FEE ELSE M.FEE "
        "END, 0) ELSE 0 END");

    PositionQuery q;
    SqlText& sql = q.sql;
    // MTM adds NET_VALUE, so money paid must stand in it as negative: quantity 2, multiplier 1000,
    // close 83.5 and net value -166000 give 167000 - 166000 = 1000. FUT_EXPO is filled for futures
    // still open and is 0 for the rest.
    sql << QStringLiteral(
               "SELECT G.CODE AS CODE, P.PAR_NAME AS NAME, G.SYMBOL AS SYMBOL, %5 AS EXPIRYDATE, "
               "G.OPTIONTYPE AS OPTIONTYPE, G.MULTIPLIER AS MULTIPLIER, SUM(G.PURQTY) AS PURQTY, SUM(G.PUR_VALUE) AS "
               "PUR_VALUE, SUM(G.SALEQTY) AS "
               "SALEQTY, SUM(G.SALE_VALUE) AS SALE_VALUE, SUM(G.NET_QTY) AS NET_QTY, SUM(G.NET_VALUE) AS NET_VALUE, "
               "CASE WHEN %1 AND NOT (%2) THEN ABS(SUM(G.QTY) * G.MULTIPLIER * %3) ELSE 0 END AS FUT_EXPO, "
               "CASE WHEN %2 THEN 0 ELSE %4 END AS AVGRATE, %3 AS CLOSE_RATE, "
               "SUM(G.QTY) * G.MULTIPLIER * %3 + SUM(G.NET_VALUE) AS MTM, SUM(G.BROK) AS BROK, ")
               .arg(isFutureSql(QStringLiteral("G.OPTIONTYPE")), netZero, close,
                    d.roundSql(d.decimalSql(QStringLiteral("ABS(SUM(G.QNP))")) + QStringLiteral(" / ABS(SUM(G.QTY))"),
                               2),
                    d.dayNumberSql(QStringLiteral("G.EXPIRYDATE")));
    // One rate, that of dateFrom, serves every trade: at 18 percent a brokerage of 200 gives 200 *
    // 0.18 = 36. This value is bound first because its placeholder stands before those of the
    // trade filter.
    sql.bind(QStringLiteral("SUM(G.BROK) * ? AS STAX, "), staxRate);
    sql << QStringLiteral("SUM(G.TURNOVER) AS TURNOVER, %1 AS TURNPER FROM (").arg(turnper);

    // The trades grouped first, per client and contract line; everything
    // else meets the groups.
    sql << QStringLiteral(
               "SELECT T.CLIENTCODE AS CODE, T.SYMBOL AS SYMBOL, T.EXPIRYDATE AS EXPIRYDATE, T.EXCHANGE AS EXCHANGE, "
               "%6 AS MULTIPLIER, T.OPTIONTYPE AS OPTIONTYPE, T.SECURITYNAME AS SECURITYNAME, T.STRIKEPRICE "
               "AS STRIKEPRICE, SUM(CASE WHEN %1 > 0 THEN %1 ELSE 0 END) AS PURQTY, SUM(CASE WHEN %1 < 0 THEN "
               "ABS(%1) ELSE 0 END) AS SALEQTY, SUM(%1) AS NET_QTY, %2, SUM(%4) AS QNP, SUM(CASE WHEN T.TRADESTATUS IN "
               "('11', '12') THEN %5 ELSE 0 END) AS TURNOVER FROM %3 T WHERE 1 = 1")
               .arg(unit, valuesWithBrokerage(terms), s.table(tables::CUTRNMAST), terms.netValue, terms.turnover,
                    kMultiplier);
    sql << tradeConditions(s, r);
    // Strike and security name stay apart at this level so that each line can meet its own closing
    // price.
    sql << QStringLiteral(
               " GROUP BY T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE, T.EXCHANGE, %1, T.OPTIONTYPE, T.SECURITYNAME, "
               "T.STRIKEPRICE) G")
               .arg(kMultiplier);

    // A left join, so a client the master lacks keeps his rows, with a NULL name.
    sql << QStringLiteral(" LEFT JOIN %1 P ON P.PAR_CODE = G.CODE").arg(s.table(tables::CUPARTYMST));
    sql << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("G"), r.closingDate);
    sql << QStringLiteral(" LEFT JOIN %1 P1 ON P1.EXCHANGE = G.EXCHANGE AND P1.PARTY_CD = G.CODE")
               .arg(settingsJoinSql(s, {QStringLiteral("TRANSACTIONFEEAPPLIED")}));
    // The fee subquery is joined twice, as M on the client's code and as M1 on the empty one, and
    // each copy binds its own exchange and end date. LATEST = 1 keeps each join to one row; more
    // would multiply the sums.
    sql << QStringLiteral(" LEFT JOIN ") << feeRows(s, r.exchange)
        << QStringLiteral(" M ON M.CLIENTCODE = G.CODE AND M.LATEST = 1");
    sql << QStringLiteral(" LEFT JOIN ") << feeRows(s, r.exchange)
        << QStringLiteral(" M1 ON M1.CLIENTCODE = '' AND M1.LATEST = 1");
    // Strike is no key here: lines alike in all these keys, closing price included, add up to one
    // row.
    sql << QStringLiteral(
               " GROUP BY G.CODE, P.PAR_NAME, G.SYMBOL, G.EXPIRYDATE, G.EXCHANGE, G.MULTIPLIER, G.OPTIONTYPE, "
               "R.CLOSPRICE, %1")
               .arg(turnper);
    if (r.openOnly)
        sql << QStringLiteral(" HAVING ") << d.roundSql(QStringLiteral("SUM(G.NET_QTY)"), 6) << QStringLiteral(" <> 0");
    // The layout groups per client as the rows pass.
    sql << QStringLiteral(" ORDER BY %1, G.SYMBOL, G.EXPIRYDATE, G.OPTIONTYPE, R.CLOSPRICE")
               .arg(d.binaryText(QStringLiteral("G.CODE")));

    // The names follow the SELECT list in order; a column added there belongs here too.
    q.columns = {"CODE",       "NAME",    "SYMBOL",     "EXPIRYDATE", "OPTIONTYPE", "MULTIPLIER", "PURQTY",
                 "PUR_VALUE",  "SALEQTY", "SALE_VALUE", "NET_QTY",    "NET_VALUE",  "FUT_EXPO",   "AVGRATE",
                 "CLOSE_RATE", "MTM",     "BROK",       "STAX",       "TURNOVER",   "TURNPER"};
    q.dateColumns = {"EXPIRYDATE"};
    q.textColumns = {"CODE", "NAME", "SYMBOL", "OPTIONTYPE"};
    // Names and values pair up by position, so the two lists must stay the same length and order.
    q.constantFields = {"EXCHANGE", "FDate", "ClosDate"};
    q.constantValues = {r.exchange, dateValue(r.dateFrom), dateValue(r.closingDate)};
    return q;
}

// The trade filter is handed over ready-made. The constants are set after the call, and replace
// whatever rangePositions put there.
PositionQuery netPositionIIRange(const Session& s, const NetPositionIIRequest& r) {
    PositionQuery q =
        rangePositions(s, {tables::CUTRNMAST, tables::CUDAILYPRICE, tables::CUPARTYCONT, true},
                       {r.exchange, r.dateFrom, r.dateTo, r.closingDate, r.openOnly, false}, tradeConditions(s, r));
    q.constantFields = {"EXCHANGE", "FDate", "TDate", "ClosDate"};
    q.constantValues = {r.exchange, dateValue(r.dateFrom), dateValue(r.dateTo), dateValue(r.closingDate)};
    return q;
}

PositionQuery netPositionII(const Session& session, const NetPositionIIRequest& request) {
    return request.asOn ? netPositionIIAsOn(session, request) : netPositionIIRange(session, request);
}

}  // namespace velto::reports::positions
