/*
 * Builds the SQL and the column description for commodity net positions per client and contract.
 * commodityNetPositionOf picks one of two paths by the dates chosen. The common path opens with
 * two WITH sets, day sums of trades and day fee rates, joins them to client settings, exchange
 * parameters and closing prices, adds carried trades by UNION ALL where asked, and sums the parts
 * in one outer grouping. The charges path hands its conditions to rangePositions. The setters keep
 * carried trades from being counted twice, and the queries rely on that. Fragments go in text
 * order, so that bound values meet their question marks.
 */
#include "CommodityNetPosition.h"

#include "PriceMatch.h"
#include "RangePositions.h"
#include "TradeSums.h"
#include "common/BrokerageMethod.h"
#include "common/DecimalSums.h"
#include "common/Parameters.h"
#include "common/Session.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <utility>

namespace velto::reports::positions {

using namespace sums;

// Going to an as-on day drops dateTo and both separate carried parts, so a later return to a range
// starts without them and needs its last day set again. includeBfCf keeps its value, because
// periodOf reads it for an as-on day too.
void CommodityNetPositionRequest::chooseDates(CommodityDates chosen) {
    dates = chosen;
    if (chosen == CommodityDates::AsOn) {
        dateTo = QDate();
        firstBf = lastCf = false;
    }
}

// Open and zero exclude each other, since no quantity is both. Switching one off leaves the other
// as it was, so both may be off, which means no filter.
void CommodityNetPositionRequest::setOpenOnly(bool on) {
    openOnly = on;
    if (on)
        zeroOnly = false;
}

void CommodityNetPositionRequest::setZeroOnly(bool on) {
    zeroOnly = on;
    if (on)
        openOnly = false;
}

// Switching the first part on takes the carried trades out of the main part, or the same "BF"
// trade would be summed in both. Switching it off also clears lastCf, while includeBfCf stays off
// until it is set again.
void CommodityNetPositionRequest::setFirstBf(bool on) {
    firstBf = on;
    if (on)
        includeBfCf = false;
    else
        lastCf = false;
}

// This does not require firstBf: set on its own, it gives the "CF" part without the "BF" part.
// Switching it off leaves firstBf alone.
void CommodityNetPositionRequest::setLastCf(bool on) {
    lastCf = on;
    if (on)
        includeBfCf = false;
}

// The flag is accepted only while neither separate part is chosen; otherwise the call leaves it
// false, even when asked for true.
void CommodityNetPositionRequest::setIncludeBfCf(bool on) { includeBfCf = on && !firstBf && !lastCf; }

// An empty string means the request may run. commodityNetPositionOf does not ask this itself, so
// the check belongs before the query is built.
QString CommodityNetPositionRequest::refusal() const {
    if (dates == CommodityDates::RangeWithCharges && exchange.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Select one Exchange for Date Range(New)!");
    return {};
}

// Sets the dates and statuses on the caller's own selection and returns that same object, so that
// conditions() can be chained. mainDays and the recipient list of the mail run both come through
// here and so read one request's dates and statuses alike.
TradeSelection& periodOf(TradeSelection& t, const CommodityNetPositionRequest& r) {
    if (r.dates == CommodityDates::AsOn)
        t.asOn(r.dateFrom);
    else
        t.range(r.dateFrom, r.dateTo);
    // The two flags give four status sets. With both off, carried and closed trades are left out;
    // with only includeBfCf on, the carried ones come in and the closed ones stay out; with both
    // on, no status is excluded.
    return t.statuses(r.includeBfCf ? (r.includeClosed ? Statuses::Any : Statuses::NotClosed)
                                    : (r.includeClosed ? Statuses::NotCarried : Statuses::NotCarriedOrClosed));
}

namespace {

// The narrowing every part of the position shares: a PS03 trade never
// counts; the client's branch and group are asked of the client master,
// which a trade without a client row does not pass.
SqlText narrowing(const Session& s, const CommodityNetPositionRequest& r) {
    // Dates and statuses are left out on purpose: the main part takes them from periodOf, while a
    // carried part sets its own single day and status.
    TradeSelection t(s);
    t.exchange(r.exchange)
        .equals(QStringLiteral("T.EXPIRYDATE"), r.expiry)
        .equals(QStringLiteral("T.SECURITYNAME"), r.contract)
        .clients(r.clientFrom, r.clientTo)
        .equals(QStringLiteral("T.USERID"), r.userId)
        .equals(QStringLiteral("T.SYMBOL"), r.symbol);
    if (!r.showExchange)
        t.withoutOwnCode();
    SqlText sql = t.conditions();
    // The NULL test is needed because NULL <> 'PS03' is not true in SQL, so trades without a
    // remark would otherwise drop out.
    sql << QStringLiteral(" AND (T.REMARK IS NULL OR T.REMARK <> 'PS03')");
    // EXISTS tests the client master without joining it, so a trade row is never multiplied by
    // this check. An empty branch or group adds no condition, and then a trade without a client
    // row stays in.
    for (const auto& [column, value] : {std::pair{"BRANCHIND", r.branch}, std::pair{"GROUPCLIENT", r.group}})
        if (!value.isEmpty())
            sql.bind(QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 PC WHERE PC.PAR_CODE = T.CLIENTCODE AND PC.%2 = ?)")
                         .arg(s.table(tables::CUPARTYMST), QLatin1String(column)),
                     value);
    return sql;
}

QString having(const db::Dialect& d, const CommodityNetPositionRequest& r, const QString& quantity) {
    if (!r.openOnly && !r.zeroOnly)
        return {};
    // The sum is rounded to 6 places before the comparison, so a residue such as 0.0000002 counts
    // as zero while 0.5 stays open. If both flags were set directly, openOnly would win.
    return QStringLiteral(" HAVING %1 %2 0").arg(d.roundSql(quantity, 6), QLatin1String(r.openOnly ? "<>" : "="));
}

const QString kCompany = QStringLiteral(
    "X.COMPANY AS COMPANY, X.ADD1 AS ADD1, X.ADD2 AS ADD2, X.ADD3 AS ADD3, "
    "X.ADD4 AS ADD4, X.PHNOS AS PHNOS");
// The columns of kCompany without their aliases, for GROUP BY. A column added to one list has to
// be added to the other.
const QString kCompanyGroup = QStringLiteral("X.COMPANY, X.ADD1, X.ADD2, X.ADD3, X.ADD4, X.PHNOS");
// A contract with no closing price is valued at 0, so its MTM is then just the traded value and
// brokerage with the sign turned.
const QString kClose = QStringLiteral("COALESCE(R.CLOSPRICE, 0)");

// The client's one settings row of the exchange, with the switches the
// figures read.
QString settingsOf(const Session& s) {
    // A P1 column that the queries read has to be named here. There must be one row per client and
    // exchange, since a second one would double the sums of the trades joined to it.
    return settingsJoinSql(s, {QStringLiteral("BROKERAGEMETHOD"), QStringLiteral("STAMPDUTYAPPLIED"),
                               QStringLiteral("STAXMETHOD"), QStringLiteral("TRANSACTIONFEEAPPLIED")});
}

// The client's settings of the exchange and the exchange's parameter row,
// both required, and his name where the master has him.
QString partJoins(const Session& s, const QString& trades) {
    // The settings and parameter rows come by inner joins, so a trade lacking either vanishes from
    // the report. The client master comes by a left join, so a missing name is NULL and the
    // position still shows.
    return QStringLiteral(
               " JOIN %1 P1 ON P1.PARTY_CD = %4.CODE AND P1.EXCHANGE = %4.EXCHANGE JOIN %2 X ON X.EXCHANGE = "
               "%4.EXCHANGE LEFT JOIN %3 P ON P.PAR_CODE = %4.CODE")
        .arg(settingsOf(s), s.table(tables::CUPARA), s.table(tables::CUPARTYMST), trades);
}

// The trades of the main part grouped per client, contract and trade day
// (D), and the transaction-fee rates of each client and day (F): the
// client's own row, else the exchange's default row, the latest valid one
// serving, so that each trade counts once.
SqlText mainDays(const Session& s, const CommodityNetPositionRequest& r) {
    SqlText sql;
    // Values are kept both bare (BOUGHT_AT, SOLD_AT) and with brokerage (BOUGHT_WITH, SOLD_WITH),
    // because the client's method that chooses between them is joined only later, in mainPart. The
    // first arg call fills the nine lowest markers, %1 to %9, and the second fills %10 and %11, so
    // a new marker must keep that split.
    sql << QStringLiteral(
               "WITH D AS (SELECT T.CLIENTCODE AS CODE, T.SYMBOL AS SYMBOL, T.EXPIRYDATE AS EXPIRYDATE, T.EXCHANGE AS "
               "EXCHANGE, %11 AS MULTIPLIER, T.SECURITYNAME AS SECURITYNAME, T.INSTRUMENT_TYPE AS "
               "INSTRUMENT_TYPE, T.STRIKEPRICE AS STRIKEPRICE, T.OPTIONTYPE AS OPTIONTYPE, T.TRADE_DATE AS TRADE_DATE, "
               "%1 AS BOUGHT, %2 AS BOUGHT_AT, %3 AS "
               "BOUGHT_WITH, %4 AS SOLD, %5 AS SOLD_AT, %6 AS SOLD_WITH, SUM(%7) AS QTY, SUM(%7 * %11) AS "
               "QTYM, SUM(%8) AS VAL, SUM(%9) AS BROK, SUM(CASE WHEN T.TRADESTATUS IN ('11', '12') THEN ABS(%8) ELSE "
               "0 END) AS TURNOVER, SUM(CASE WHEN T.TRADESTATUS = '11' THEN ABS(%8) ELSE 0 END) AS STAMPABLE FROM "
               "%10 T WHERE 1 = 1")
               .arg(bought(kQty), bought(kTraded), bought(QStringLiteral("ABS(%1 + %2)").arg(kTraded, kBrok)),
                    sold(QStringLiteral("ABS(%1)").arg(kQty)), sold(QStringLiteral("ABS(%1)").arg(kTraded)),
                    sold(QStringLiteral("ABS(%1 + %2)").arg(kTraded, kBrok)), kQty, kTraded, kBrok)
               .arg(s.table(tables::COTRNMAST), kMultiplier);
    TradeSelection t(s);
    // WHERE 1 = 1 lets each condition start with AND, even if it turns out to be the first. Both
    // groups must stand before the GROUP BY, with their values in the same order.
    sql << periodOf(t, r).conditions() << narrowing(s, r);
    sql << QStringLiteral(
               " GROUP BY T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE, T.EXCHANGE, %1, T.SECURITYNAME, "
               "T.INSTRUMENT_TYPE, T.STRIKEPRICE, T.OPTIONTYPE, T.TRADE_DATE)")
               .arg(kMultiplier);
    // Finds one rate valid on the trade day. If rows from 1 January and from 1 March both cover 15
    // March, the March row serves; on equal start dates the higher rate does. Rows with a zero
    // rate are passed over, so a client's own zero falls through to the exchange's default.
    const auto fee = [&](const QString& whose) {
        return QStringLiteral(
                   "(SELECT M.TRANSACTION_FEE_PERLAKH FROM %1 M WHERE M.EXCHANGE = K.EXCHANGE AND %2 AND "
                   "M.TRANSACTION_FEE_PERLAKH <> 0 AND M.DATEFROM <= K.TRADE_DATE AND M.DATETO >= K.TRADE_DATE ORDER "
                   "BY M.DATEFROM DESC, M.TRANSACTION_FEE_PERLAKH DESC LIMIT 1)")
            .arg(s.table(tables::MARGINTABLE), whose);
    };
    // DISTINCT gives one row per exchange, client and day, so joining F back to D cannot repeat a
    // day's sums.
    sql << QStringLiteral(
               ", F AS (SELECT K.EXCHANGE AS EXCHANGE, K.CODE AS CODE, K.TRADE_DATE AS TRADE_DATE, %1 AS OWN_FEE, %2 "
               "AS HOUSE_FEE FROM (SELECT DISTINCT EXCHANGE, CODE, TRADE_DATE FROM D) K) ")
               .arg(fee(QStringLiteral("M.CLIENTCODE = K.CODE")), fee(QStringLiteral("M.CLIENTCODE IS NULL")));
    return sql;
}

// The main part: values by the client's brokerage method (or at the trade
// price), service tax by the rate of each trade's day as the bills take it
// (the new rate from its first day on), stamp duty on the "11" trades.
SqlText mainPart(const Session& s, const CommodityNetPositionRequest& r) {
    const auto& d = s.db().dialect();
    // The client's methods by their one reading.
    const QString method = brokerageMethodSql(QStringLiteral("P1"));
    const QString staxMethod = serviceTaxMethodOfSql(QStringLiteral("P1.STAXMETHOD"));
    // Decides whether brokerage enters the purchase and sale values. With a bare purchase of 5,000
    // and 50 brokerage, 'Pay' or 'Charge' gives 5,050 and another method 5,000; marketRate gives
    // 5,000 whatever the method.
    const QString withBrokerage = QStringLiteral("%1 IN ('Pay', 'Charge')").arg(method);
    const QString purchase =
        r.marketRate ? QStringLiteral("D.BOUGHT_AT")
                     : QStringLiteral("CASE WHEN %1 THEN D.BOUGHT_WITH ELSE D.BOUGHT_AT END").arg(withBrokerage);
    const QString sale = r.marketRate
                             ? QStringLiteral("D.SOLD_AT")
                             : QStringLiteral("CASE WHEN %1 THEN D.SOLD_WITH ELSE D.SOLD_AT END").arg(withBrokerage);
    const QString netValue =
        r.marketRate ? QStringLiteral("SUM(D.VAL)") : QStringLiteral("SUM(%1) - SUM(%2)").arg(sale, purchase);
    // The client's own rate comes first, then the exchange's default, then 0. 'C' takes it as a
    // charge, 'P' turns its sign, and another setting gives 0. The whole expression is repeated in
    // the GROUP BY below, so the two must stay identical.
    const QString feeRate = QStringLiteral(
        "CASE P1.TRANSACTIONFEEAPPLIED WHEN 'C' THEN COALESCE(F.OWN_FEE, F.HOUSE_FEE, 0) WHEN 'P' THEN 0 - "
        "COALESCE(F.OWN_FEE, F.HOUSE_FEE, 0) ELSE 0 END");
    const QString staxRate = staxRateSql(QStringLiteral("D.TRADE_DATE"), QStringLiteral("X"));
    const QString kind = optionKindSql(QStringLiteral("D.OPTIONTYPE"));

    SqlText sql;
    // Traced for a net quantity of 10, multiplier 100, traded value 50,000, brokerage 100 and
    // closing price 52: the average rate is 50,100 / 1,000 = 50.10, the exposure 10 * 100 * 52 =
    // 52,000, and the MTM 52,000 - 50,000 - 100 = 1,900, or 2,000 under marketRate. A net quantity
    // that rounds to zero gives an average of 0 instead of a division by zero.
    sql << QStringLiteral(
               "SELECT D.CODE AS CODE, P.PAR_NAME AS NAME, D.SYMBOL AS SYMBOL, D.EXPIRYDATE AS EXPIRYDATE, D.EXCHANGE "
               "AS EXCHANGE, D.MULTIPLIER AS MULTIPLIER, D.INSTRUMENT_TYPE AS INSTRUMENT_TYPE, D.STRIKEPRICE AS "
               "STRIKEPRICE, %1 AS OPTIONTYPE, "
               "SUM(D.BOUGHT) AS PURQTY, SUM(%2) AS PUR_VALUE, SUM(D.SOLD) AS SALEQTY, SUM(%3) AS SALE_VALUE, "
               "SUM(D.QTY) AS NET_QTY, ABS(SUM(D.QTY)) * D.MULTIPLIER * %4 AS EXPO, %5 AS NET_VALUE, CASE WHEN %6 = 0 "
               "THEN 0 ELSE COALESCE(%7, 0) END AS AVGRATE, %4 AS CLOSE_RATE, SUM(D.QTY) * %4 * D.MULTIPLIER - "
               "SUM(D.VAL)%8 AS MTM, SUM(CASE %10 WHEN 'Charge' THEN D.BROK WHEN 'Pay' THEN 0 - D.BROK "
               "ELSE 0 END) AS BROK, SUM(CASE WHEN %11 IN ('Charge', 'Pay') THEN "
               "%9 / 100 ELSE 0 END) AS STAX, SUM(D.TURNOVER) AS TURNOVER, ")
               .arg(kind, purchase, sale, kClose, netValue, d.roundSql(QStringLiteral("SUM(D.QTY)"), 6),
                    d.roundSql(d.decimalSql(QStringLiteral("SUM(D.VAL) + SUM(D.BROK)")) +
                                   QStringLiteral(" / NULLIF(SUM(D.QTYM), 0)"),
                               2),
                    r.marketRate ? QString() : QStringLiteral(" - SUM(D.BROK)"),
                    d.decimalSql(QStringLiteral("D.BROK * ") + staxRate))
               .arg(method, staxMethod);
    // Stamp duty is a percentage of the stampable value: 200,000 at 0.01 gives 20, or -20 where
    // the client's setting is 'P'. A missing percentage counts as 0.
    sql << QStringLiteral(
               "%1 AS FEE, %2, SUM(CASE P1.STAMPDUTYAPPLIED WHEN 'C' THEN 1 WHEN 'P' THEN -1 ELSE 0 END * %3 / 100) AS "
               "STAMP FROM D")
               .arg(feeRate, kCompany, d.decimalSql(QStringLiteral("D.STAMPABLE * COALESCE(X.STAMPDUTYPER, 0)")));
    sql << partJoins(s, QStringLiteral("D"));
    sql << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("D"), r.closingDate);
    // The left join keeps days for which no rate is found. Because the rate is part of the
    // grouping, a contract traded under two different rates gives two rows, each with its own
    // turnover.
    sql << QStringLiteral(
               " LEFT JOIN F ON F.EXCHANGE = D.EXCHANGE AND F.CODE = D.CODE AND F.TRADE_DATE = D.TRADE_DATE GROUP BY "
               "D.CODE, P.PAR_NAME, D.SYMBOL, D.EXPIRYDATE, D.EXCHANGE, D.MULTIPLIER, D.INSTRUMENT_TYPE, "
               "D.STRIKEPRICE, "
               "%1, R.CLOSPRICE, %2, %3")
               .arg(kind, feeRate, kCompanyGroup);
    sql << having(d, r, QStringLiteral("SUM(D.QTY)"));
    return sql;
}

// A carried part: the "BF" trades of Date From or the "CF" trades of Date
// To, priced from the commodity closing prices, with no fee, tax, turnover
// or exposure of their own.
SqlText carriedPart(const Session& s, const CommodityNetPositionRequest& r, bool broughtForward) {
    const auto& d = s.db().dialect();
    const QString kind = optionKindSql(QStringLiteral("T.OPTIONTYPE"));
    // Under "Mkt Rate Basis" every part's net value is purchase minus sale
    // at the trade price, as the main part's, so that the sum means one thing.
    const QString netValue =
        r.marketRate ? QStringLiteral("SUM(%1)").arg(kTraded) : QStringLiteral("SUM(%1 - %2)").arg(kBrok, kTraded);
    // Only the brought-forward part brings brokerage into the BROK column; the carried-forward
    // part gives 0 there.
    const QString brokerage =
        broughtForward ? QStringLiteral("SUM(CASE %2 WHEN 'Charge' THEN %1 WHEN 'Pay' THEN 0 - %1 ELSE 0 END)")
                             .arg(kBrok, serviceTaxMethodOfSql(QStringLiteral("P1.STAXMETHOD")))
                       : QStringLiteral("0");
    SqlText sql;
    // UNION ALL matches columns by position, so this list must keep the order and number of
    // mainPart's, with 0 standing where a carried part has no figure.
    sql << QStringLiteral(
               "SELECT T.CLIENTCODE AS CODE, P.PAR_NAME AS NAME, T.SYMBOL AS SYMBOL, T.EXPIRYDATE AS EXPIRYDATE, "
               "T.EXCHANGE AS EXCHANGE, %10 AS MULTIPLIER, T.INSTRUMENT_TYPE AS INSTRUMENT_TYPE, "
               "T.STRIKEPRICE "
               "AS STRIKEPRICE, %1 AS OPTIONTYPE, "
               "%2 AS PURQTY, %3 AS PUR_VALUE, %4 AS SALEQTY, ABS(%5) AS SALE_VALUE, SUM(%6) AS NET_QTY, 0 AS EXPO, %7 "
               "AS NET_VALUE, CASE WHEN %8 = 0 THEN 0 ELSE %9 END AS AVGRATE, ")
               .arg(kind, bought(kQty), bought(kTraded + QStringLiteral(" + ") + kBrok),
                    sold(QStringLiteral("ABS(%1)").arg(kQty)), sold(kTraded + QStringLiteral(" + ") + kBrok), kQty,
                    netValue, d.roundSql(QStringLiteral("SUM(%1)").arg(kQty), 6),
                    d.roundSql(QStringLiteral("ABS(%1)").arg(
                                   decimalSumSql(d, QStringLiteral("%1 * T.TRADEPRICE + %2").arg(kQty, kBrok))) +
                                   QStringLiteral(" / ABS(SUM(%1))").arg(kQty),
                               2))
               .arg(kMultiplier);
    sql << QStringLiteral(
               "%1 AS CLOSE_RATE, SUM(%2) * %1 * %8 - SUM(%3 + %4) AS MTM, %5 AS BROK, 0 AS STAX, 0 AS "
               "TURNOVER, 0 AS FEE, %6, 0 AS STAMP FROM %7 T")
               .arg(kClose, kQty, kTraded, kBrok, brokerage, kCompany, s.table(tables::COTRNMAST), kMultiplier);
    // The joins meet the trade rows themselves: a carried part is one day's.
    sql << QStringLiteral(
               " JOIN %1 P1 ON P1.PARTY_CD = T.CLIENTCODE AND P1.EXCHANGE = T.EXCHANGE JOIN %2 X ON X.EXCHANGE = "
               "T.EXCHANGE LEFT JOIN %3 P ON P.PAR_CODE = T.CLIENTCODE")
               .arg(settingsOf(s), s.table(tables::CUPARA), s.table(tables::CUPARTYMST));
    sql << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("T"), r.closingDate, tables::CODAILYPRICE);
    // For a range of 1 to 30 April this reads the "BF" trades of 1 April or the "CF" trades of 30
    // April. Carried trades of the days between belong to neither part.
    sql.bind(QStringLiteral(" WHERE T.TRADESTATUS = ?"), QString::fromLatin1(broughtForward ? "BF" : "CF"))
        .bind(QStringLiteral(" AND T.TRADE_DATE = ?"), dateValue(broughtForward ? r.dateFrom : r.dateTo));
    sql << narrowing(s, r);
    sql << QStringLiteral(
               " GROUP BY T.CLIENTCODE, P.PAR_NAME, T.SYMBOL, T.EXPIRYDATE, T.EXCHANGE, %3, T.INSTRUMENT_TYPE, "
               "T.STRIKEPRICE, %1, R.CLOSPRICE, %2")
               .arg(kind, kCompanyGroup, kMultiplier);
    sql << having(d, r, QStringLiteral("SUM(%1)").arg(kQty));
    return sql;
}

}  // namespace

// mainDays must come first, since a WITH clause opens the statement; its sets D and F are then
// visible to mainPart inside the derived table.
PositionQuery commodityNetPosition(const Session& s, const CommodityNetPositionRequest& r) {
    const auto& d = s.db().dialect();
    // The carried flags count only for a range, so flags left on for an as-on day add no part.
    const bool range = r.dates != CommodityDates::AsOn;
    PositionQuery q;
    SqlText& sql = q.sql;
    sql << mainDays(s, r);
    // The average rate is the plain mean of the parts that hold a quantity: 50 from the main part
    // and 60 from a carried one give 55, and a part with net quantity 0 is left out instead of
    // pulling the mean down. If no part holds any, the result is 0.
    sql << QStringLiteral(
               "SELECT I.CODE AS CODE, I.NAME AS NAME, TRIM(I.SYMBOL) AS symbol, I.EXPIRYDATE AS EXPIRYDATE, "
               "I.EXCHANGE AS EXCHANGE, I.MULTIPLIER AS MULTIPLIER, I.INSTRUMENT_TYPE AS INSTRUMENT_TYPE, "
               "I.STRIKEPRICE "
               "AS STRIKEPRICE, I.OPTIONTYPE AS optiontype, SUM(I.PURQTY) AS purqty, SUM(I.PUR_VALUE) AS pur_value, "
               "SUM(I.SALEQTY) AS saleqty, "
               "SUM(I.SALE_VALUE) AS sale_value, SUM(I.NET_QTY) AS net_qty, COALESCE(AVG(CASE WHEN %1 <> 0 THEN "
               "I.AVGRATE END), 0) AS avgrate, SUM(I.NET_VALUE) AS net_value, I.CLOSE_RATE AS close_rate, SUM(I.MTM) "
               "AS mtm, SUM(I.BROK) AS brok, SUM(I.STAX) AS stax, SUM(I.TURNOVER) AS turnover, SUM(I.STAMP) AS "
               "stamp, %2 / 100 AS turnper, I.COMPANY AS COMPANY, I.ADD1 AS ADD1, I.ADD2 AS ADD2, I.ADD3 AS ADD3, "
               "I.ADD4 AS ADD4, I.PHNOS AS PHNOS, SUM(I.EXPO) AS expo FROM (")
               .arg(d.roundSql(QStringLiteral("I.NET_QTY"), 6),
                    d.decimalSql(QStringLiteral("SUM(I.TURNOVER) * I.FEE")));
    // Every row of every part enters the grouping: UNION ALL, never UNION.
    sql << mainPart(s, r);
    if (range && r.firstBf)
        sql << QStringLiteral(" UNION ALL ") << carriedPart(s, r, true);
    if (range && r.lastCf)
        sql << QStringLiteral(" UNION ALL ") << carriedPart(s, r, false);
    // CLOSE_RATE and FEE are grouping keys. A carried part has fee 0, so it merges with the main
    // part only where that fee is 0 too and the closing rates agree.
    sql << QStringLiteral(
        ") I GROUP BY I.CODE, I.NAME, TRIM(I.SYMBOL), I.EXPIRYDATE, I.EXCHANGE, I.MULTIPLIER, I.INSTRUMENT_TYPE, "
        "I.STRIKEPRICE, I.OPTIONTYPE, I.CLOSE_RATE, I.FEE, I.COMPANY, I.ADD1, I.ADD2, I.ADD3, I.ADD4, I.PHNOS");
    // The filter is needed again on the sum: a brought-forward 10 and a main -10 each pass as open
    // in their own part, yet together make 0.
    sql << having(d, r, QStringLiteral("SUM(I.NET_QTY)"));
    // The layout groups per client as the rows pass.
    sql << QStringLiteral(
               " ORDER BY %1, TRIM(I.SYMBOL), I.EXPIRYDATE, I.OPTIONTYPE, I.STRIKEPRICE, I.CLOSE_RATE, I.FEE")
               .arg(d.binaryText(QStringLiteral("I.CODE")));

    // These names follow the order of the outer select list; a column added there belongs at the
    // same place here.
    q.columns = {"CODE",        "NAME",       "symbol",     "EXPIRYDATE", "EXCHANGE", "MULTIPLIER", "INSTRUMENT_TYPE",
                 "STRIKEPRICE", "optiontype", "purqty",     "pur_value",  "saleqty",  "sale_value", "net_qty",
                 "avgrate",     "net_value",  "close_rate", "mtm",        "brok",     "stax",       "turnover",
                 "stamp",       "turnper",    "COMPANY",    "ADD1",       "ADD2",     "ADD3",       "ADD4",
                 "PHNOS",       "expo"};
    q.dateColumns = {"EXPIRYDATE"};
    q.textColumns = {"CODE", "NAME", "symbol", "EXCHANGE", "INSTRUMENT_TYPE", "optiontype", "COMPANY", "ADD1",
                     "ADD2", "ADD3", "ADD4",   "PHNOS"};
    // Each constant field takes the value at the same index of constantValues, so the two lists
    // must grow together.
    q.constantFields = {"clfooter", "staxturn"};
    q.constantValues = {r.clientTotals ? QStringLiteral("Y") : QStringLiteral("N"), 0.0};
    return q;
}

// Here clientFrom is matched as one exact client, and clientTo, branch, group, contract, user id
// and symbol are not read. includeClosed is not consulted either: closed trades stay in, and
// includeBfCf alone decides on the carried ones.
PositionQuery commodityNetPositionRange(const Session& s, const CommodityNetPositionRequest& r) {
    TradeSelection t(s);
    t.exchange(r.exchange)
        .equals(QStringLiteral("T.EXPIRYDATE"), r.expiry)
        .range(r.dateFrom, r.dateTo)
        .statuses(r.includeBfCf ? Statuses::Any : Statuses::NotCarried)
        .equals(QStringLiteral("T.CLIENTCODE"), r.clientFrom);
    return rangePositions(s, {tables::COTRNMAST, tables::CODAILYPRICE, tables::COPARTYCONT, false},
                          {r.exchange, r.dateFrom, r.dateTo, r.closingDate, r.openOnly, r.zeroOnly}, t.conditions());
}

PositionQuery commodityNetPositionOf(const Session& session, const CommodityNetPositionRequest& request) {
    return request.dates == CommodityDates::RangeWithCharges ? commodityNetPositionRange(session, request)
                                                             : commodityNetPosition(session, request);
}

}  // namespace velto::reports::positions
