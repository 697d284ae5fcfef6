/*
 * Builds the SQL that sums trades into net positions per client, per user or for the whole firm.
 * tradeGroups condenses the trades per contract line, once for the period and, if asked, once more
 * for the first day's brought-forward trades. netPositionSummary joins the result to clients,
 * contracts and closing prices and groups it by the chosen view. That statement is then either
 * ordered and returned as it is, or wrapped in an outer query that keeps net lots and MTM per
 * code.
 */
#include "NetPositionSummary.h"

#include "PriceMatch.h"
#include "TradeSelection.h"
#include "common/ContractMultiplier.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

namespace {

using View = NetPositionSummaryRequest::View;

// One branch of the trades grouped per client, user and contract line:
// the period's trades, or the first day's brought-forward ones.
SqlText tradeGroups(const Session& s, const NetPositionSummaryRequest& r, bool firstDayBf) {
    const QString multiplier = multiplierSql(QStringLiteral("T.MULTIPLIER"));
    // The value carries the sign of the quantity: purchases are positive, sales negative.
    // PUR_VALUE and SALE_VALUE are shown positive, while VALUE stays signed for the net figures.
    const QString value = QStringLiteral("T.TRN_QTY * T.NETPRICE * ") + multiplier;
    SqlText g;
    // QTY is the plain quantity, which is turned into lots later; QTYM includes the multiplier and
    // is what prices apply to. Turnover counts status '11' only, at the trade price and not the
    // net price, and is 0 for brought-forward trades.
    g << QStringLiteral(
             "SELECT T.CLIENTCODE AS CODE, T.USERID AS USERID, T.SYMBOL AS SYMBOL, T.EXPIRYDATE AS EXPIRYDATE, "
             "T.EXCHANGE AS EXCHANGE, T.SECURITYNAME AS SECURITYNAME, T.STRIKEPRICE AS STRIKEPRICE, T.OPTIONTYPE AS "
             "OPTIONTYPE, SUM(CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END) AS BOUGHT, SUM(CASE WHEN "
             "T.TRN_QTY > 0 THEN %1 ELSE 0 END) AS PUR_VALUE, SUM(CASE WHEN T.TRN_QTY < 0 THEN ABS(T.TRN_QTY) ELSE "
             "0 END) AS SOLD, ABS(SUM(CASE WHEN T.TRN_QTY < 0 THEN %1 ELSE 0 END)) AS SALE_VALUE, SUM(T.TRN_QTY) AS "
             "QTY, SUM(T.TRN_QTY * %4) AS QTYM, SUM(%1) AS VALUE, %2 AS TURNOVER FROM %3 T WHERE 1 = 1")
             .arg(value,
                  firstDayBf ? QStringLiteral("0")
                             : QStringLiteral("SUM(CASE WHEN T.TRADESTATUS = '11' THEN ABS(T.TRN_QTY) * T.TRADEPRICE "
                                              "* %1 ELSE 0 END)")
                                   .arg(multiplier),
                  s.table(tables::CUTRNMAST), multiplier);
    TradeSelection t(s);
    // The range starts and ends on dateFrom, so brought-forward trades of later days stay out of
    // this branch.
    if (firstDayBf) {
        t.range(r.dateFrom, r.dateFrom);
        g << QStringLiteral(" AND T.TRADESTATUS = 'BF'");
    } else {
        if (r.asOn)
            t.asOn(r.dateFrom, false);
        else
            t.range(r.dateFrom, r.dateTo);
        g << (r.includeBfCf ? QStringLiteral(" AND T.TRADESTATUS IN ('11', '12', 'CL', 'BF', 'CF')")
                            : QStringLiteral(" AND T.TRADESTATUS IN ('11', '12', 'CL')"));
    }
    // These filters apply to either branch, so a brought-forward trade must meet the same client,
    // symbol and expiry as the period's trades.
    t.exchange(r.exchange)
        .equals(QStringLiteral("T.CLIENTCODE"), r.client)
        .beginsWith(QStringLiteral("T.SYMBOL"), r.symbol)
        .equals(QStringLiteral("T.ORGCLIENTID"), r.orgClientId)
        .equals(QStringLiteral("T.EXPIRYDATE"), r.expiry)
        .withoutOwnCode();
    g << t.conditions();
    g << QStringLiteral(
        " GROUP BY T.CLIENTCODE, T.USERID, T.SYMBOL, T.EXPIRYDATE, T.EXCHANGE, T.SECURITYNAME, T.STRIKEPRICE, "
        "T.OPTIONTYPE");
    return g;
}

}  // namespace

PositionQuery netPositionSummary(const Session& s, const NetPositionSummaryRequest& r) {
    const auto& d = s.db().dialect();
    // A lot size of 0, or a contract absent from the contract table, falls back to 1000: a
    // quantity of 5000 then shows as 5 lots.
    const QString lot = QStringLiteral("COALESCE(NULLIF(C.MKTLOT, 0), 1000)");
    // Each line is divided by its own lot size before the sum, since one result row can hold
    // contracts of different sizes: 3000 at 1000 a lot and 500 at 100 a lot make 3 + 5 = 8.
    const auto lots = [&](const char* column) {
        return QStringLiteral("SUM(%1 / %2)").arg(d.decimalSql(QStringLiteral("G.") + QLatin1String(column)), lot);
    };
    const QString close = QStringLiteral("COALESCE(R.CLOSPRICE, 0)");
    QString keys, codeName;
    // Each view must yield the same three leading columns, so a view without a value gives a typed
    // NULL. The branch is a key in the client and user views: a user whose clients sit in two
    // branches gets separate rows for each.
    switch (r.view) {
    case View::ClientWise:
        keys = QStringLiteral("P.BRANCHIND, G.CODE, P.PAR_NAME");
        codeName = QStringLiteral("P.BRANCHIND AS BRANCHIND, G.CODE AS CODE, P.PAR_NAME AS NAME");
        break;
    case View::Consolidated:
        codeName = QStringLiteral(
            "CAST(NULL AS VARCHAR(10)) AS BRANCHIND, CAST(NULL AS VARCHAR(10)) AS CODE, CAST(NULL AS VARCHAR(10)) "
            "AS NAME");
        break;
    case View::UserIdWise:
        keys = QStringLiteral("P.BRANCHIND, G.USERID");
        codeName = QStringLiteral("P.BRANCHIND AS BRANCHIND, G.USERID AS CODE, CAST(NULL AS VARCHAR(10)) AS NAME");
        break;
    }
    // The closing price is a key because AVGRATE's neighbours CLOSE_RATE and MTM use it outside a
    // sum. Strikes and option types are not, so lines with equal keys merge.
    const QString groupKeys = (keys.isEmpty() ? QString() : keys + QStringLiteral(", ")) +
                              QStringLiteral("G.SYMBOL, G.EXPIRYDATE, G.EXCHANGE, ") + close;

    SqlText view;
    // Buy 3000 at 83.00 and sell 1000 at 83.60, multiplier 1, lot 1000, close 83.50: VALUE is
    // 249000 - 83600 = 165400, so NET_VALUE is -165400, NET_QTY 2 lots, AVGRATE 165400 / 2000 =
    // 82.7 and MTM 167000 - 165400 = 1600.
    view << QStringLiteral(
                "SELECT %1, G.SYMBOL AS SYMBOL, G.EXPIRYDATE AS EXPIRYDATE, G.EXCHANGE AS EXCHANGE, %2 AS PURQTY, "
                "SUM(G.PUR_VALUE) AS PUR_VALUE, %3 AS SALEQTY, SUM(G.SALE_VALUE) AS SALE_VALUE, %4 AS NET_QTY, "
                "0 - SUM(G.VALUE) AS NET_VALUE, CASE WHEN %5 = 0 THEN 0 ELSE %6 END AS AVGRATE, %7 AS CLOSE_RATE, "
                "SUM(G.QTYM) * %7 - SUM(G.VALUE) AS MTM, SUM(G.TURNOVER) AS TURNOVER FROM (")
                .arg(codeName, lots("BOUGHT"), lots("SOLD"), lots("QTY"), d.roundSql(QStringLiteral("SUM(G.QTY)"), 6),
                     d.roundSql(
                         d.decimalSql(QStringLiteral("ABS(SUM(G.VALUE))")) + QStringLiteral(" / ABS(SUM(G.QTYM))"), 4),
                     close);
    // One function writes each branch, which keeps their columns alike, as UNION ALL needs.
    view << tradeGroups(s, r, false);
    if (!r.asOn && r.firstBf)
        view << QStringLiteral(" UNION ALL ") << tradeGroups(s, r, true);
    // Left joins keep trades whose client or contract has no master row. A contract name must be
    // unique within its exchange, or its line would repeat and its sums double.
    view << QStringLiteral(
                ") G LEFT JOIN %1 P ON P.PAR_CODE = G.CODE LEFT JOIN %2 C ON C.CONTNAME = G.SECURITYNAME "
                "AND C.EXCHANGE = G.EXCHANGE")
                .arg(s.table(tables::CUPARTYMST), s.table(tables::CUCONTRACTS));
    view << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("G"), r.closingDate);
    view << QStringLiteral(" WHERE 1 = 1");
    // A group or branch asked for leaves out codes the client master lacks.
    TradeSelection clients(s);
    clients.equals(QStringLiteral("P.GROUPCLIENT"), r.group).equals(QStringLiteral("P.BRANCHIND"), r.branch);
    view << clients.conditions();
    view << QStringLiteral(" GROUP BY ") << groupKeys;

    PositionQuery q;
    q.textColumns = {"BRANCHIND", "CODE", "NAME", "SYMBOL", "EXCHANGE"};
    // The view has no ORDER BY yet, so it can serve as a subquery here or be ordered further down.
    if (r.netSummary) {
        // One line a code; for the firm, one line in all.
        const QString by = r.view == View::Consolidated ? QString() : QStringLiteral(" GROUP BY V.CODE, V.NAME");
        // The consolidated form sums without GROUP BY, so SQL returns one row even when no trade
        // matches, with NULL sums.
        q.sql << QStringLiteral("SELECT %1 AS CODE, %2 AS NAME, SUM(V.NET_QTY) AS NET_QTY, SUM(V.MTM) AS MTM FROM (")
                     .arg(r.view == View::Consolidated ? QStringLiteral("CAST(NULL AS VARCHAR(10))")
                                                       : QStringLiteral("V.CODE"),
                          r.view == View::Consolidated ? QStringLiteral("CAST(NULL AS VARCHAR(10))")
                                                       : QStringLiteral("V.NAME"))
              << view << QStringLiteral(") V") << by;
        // A single line needs no order.
        if (!by.isEmpty())
            q.sql << QStringLiteral(" ORDER BY %1").arg(d.binaryText(QStringLiteral("V.CODE")));
        q.columns = {"CODE", "NAME", "NET_QTY", "MTM"};
        return q;
    }
    q.sql << view << QStringLiteral(" ORDER BY ");
    // The code is NULL throughout the consolidated view, so ordering starts with the symbol there.
    if (r.view != View::Consolidated)
        q.sql << d.binaryText(r.view == View::UserIdWise ? QStringLiteral("G.USERID") : QStringLiteral("G.CODE"))
              << QStringLiteral(", ");
    q.sql << QStringLiteral("G.SYMBOL, G.EXPIRYDATE, G.EXCHANGE, ") << close;
    // The names stand in the order of the view's SELECT list.
    q.columns = {"BRANCHIND", "CODE",       "NAME",    "SYMBOL",    "EXPIRYDATE", "EXCHANGE",   "PURQTY", "PUR_VALUE",
                 "SALEQTY",   "SALE_VALUE", "NET_QTY", "NET_VALUE", "AVGRATE",    "CLOSE_RATE", "MTM",    "TURNOVER"};
    q.dateColumns = {"EXPIRYDATE"};
    return q;
}

}  // namespace velto::reports::positions
