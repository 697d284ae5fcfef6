/*
 * Builds the SQL text and bound values that turn the branches' rows into one row per position. The
 * text nests from the outside in: a column list reading Y, the grouped sums that become Y, and the
 * branches' rows as X inside them. Bound values travel with the text in the order their question
 * marks appear, so a piece can't be moved without its value. The enclosing query sorts by names
 * given here, such as A.ex1 and A.userid.
 */
#include "NetPositionParts.h"

namespace velto::reports::netposition::query {

namespace {

// The cases are tried from the top, so USDJPY gets 100000 before the USD prefix could give it
// 1000. A symbol that meets no case gives NULL, which carries into any product it is used in.
QString unitSize(const QString& symbol) {
    return QStringLiteral(
               "CASE WHEN %1 = 'USDJPY' THEN 100000 WHEN SUBSTR(%1, 1, 3) IN ('USD', 'EUR', 'GBP') "
               "THEN 1000 WHEN SUBSTR(%1, 1, 3) IN ('10Y', '840') THEN 2000 WHEN SUBSTR(%1, 1, 3) = "
               "'JPY' THEN 100000 END")
        .arg(symbol);
}

// The position's columns, read from its sums Y, its client's name N and
// the company's heading P2.
Sql positionColumns(const QueryFacts& f) {
    const QString unit = unitSize(QStringLiteral("Y.SYMBOL"));
    Sql p;
    // A choice that is off still yields its column, as a NULL cast to a character type, so the
    // column list keeps its shape.
    p << QStringLiteral(
             "SELECT %1 AS BFCF, %2 AS User_Client, %3 AS ShowBrok, Y.ex1 AS ex1, %4 AS RepType, "
             "%5 AS clfooter, Y.CODE AS CODE, N.PAR_NAME AS NAME, TRIM(Y.SYMBOL) AS symbol, "
             "Y.INSTRUMENT_TYPE AS INSTRUMENT_TYPE, Y.STRIKEPRICE AS STRIKEPRICE, Y.OPTIONTYPE AS "
             "optiontype, Y.EXPIRYDATE AS EXPIRYDATE, ")
             .arg(flag(f.sel.includeBfCf()),
                  f.sel.userClient ? QStringLiteral("'Y'") : QStringLiteral("CAST(NULL AS VARCHAR(1))"),
                  flag(f.sel.showBrokerage), f.sel.asOnDate() ? QStringLiteral("'ASON'") : QStringLiteral("'RANGE'"),
                  flag(f.sel.clientTotals));
    // Bound in the middle of the select list, so this value comes before those of the branches,
    // which are appended later.
    p.bind(QStringLiteral("?"), f.sel.exchange);
    // NETZERO guards the division. With a unit of 1000, a multiplier of 1, net_qty 5 and COST
    // 415000, avgrate is 415000 / 5000 = 83; a short position of -5 with COST -415000 gives 83
    // too, as both signs cancel.
    p << QStringLiteral(
             " AS EXCHANGE, Y.MULTIPLIER AS MULTIPLIER, Y.MKTLOT AS MKTLOT, Y.purqty AS purqty, "
             "Y.pur_value AS pur_value, Y.saleqty AS saleqty, Y.sale_value AS sale_value, Y.net_qty AS net_qty, "
             "CASE WHEN Y.NETZERO = 1 THEN 0 ELSE Y.COST / (Y.net_qty * Y.MULTIPLIER * %1) END AS avgrate, "
             "Y.sale_value - Y.pur_value AS net_value, Y.CLOSE_RATE AS close_rate, Y.mtm AS mtm, %2 AS brok, "
             "%3 AS stax, Y.turnover AS turnover, 0 AS stamp, 0 AS turnper, P2.COMPANY AS COMPANY, "
             "COALESCE(P2.ADD1, '') || ' ' || COALESCE(P2.ADD2, '') || ' ' || COALESCE(P2.ADD3, '') || ' ' || "
             "COALESCE(P2.ADD4, '') || ' ' || COALESCE(P2.PHNOS, '') AS CompAddress, ABS(Y.net_qty) * "
             "Y.CLOSE_RATE * %1 * Y.MULTIPLIER AS expo, 0 AS staxturn, %4 AS userid, 0 AS nsetax, 0 AS tstamp, "
             "0 AS tstax1, 0 AS tstax2, 0 AS TSTAX3, 0 AS tstax, %5 AS incl, COALESCE(P2.STAMPDUTYNARR, 'STAMP "
             "DUTY') AS STAMPDUTY, COALESCE(P2.TAX1NARR, 'TAX1') AS TAX1NARR, COALESCE(P2.TAX2NARR, 'TAX2') AS "
             "TAX2NARR, COALESCE(P2.TAX3NARR, 'TAX3') AS TAX3NARR, 0 AS TAX4, 0 AS SBC_STAX, 0 AS KKC_STAX, "
             "COALESCE(P2.TAX4NARR, 'TAX4') AS TAX4NARR, %6 AS Inclavgrate, 0 AS margin, 0 AS finbal, 0 AS CGST, "
             "0 AS SGST, 0 AS IGST, 0 AS UTT, %7 AS orgclientid, ")
             .arg(unit, f.sel.marketRate ? QStringLiteral("0") : QStringLiteral("Y.brok"),
                  f.sel.marketRate ? QStringLiteral("0") : QStringLiteral("Y.stax"),
                  f.userIdWise ? QStringLiteral("Y.USERID") : QStringLiteral("CAST(NULL AS VARCHAR(12))"),
                  flag(f.sel.includeTaxes()), flag(f.sel.avgRateFormat),
                  f.sel.withOrgCode ? QStringLiteral("Y.ORGCLIENTID") : QStringLiteral("CAST(NULL AS VARCHAR(20))"));
    p.bind(QStringLiteral("?"), f.footer);
    p << QStringLiteral(" AS ReportMsg");
    // The same test adds X.LISTCODE to the grouping in positionSums. The two must agree, or Y
    // would lack the column; USERID and ORGCLIENTID are paired in the same way.
    if (f.codes)
        p << QStringLiteral(", Y.LISTCODE AS LISTCODE");
    return p;
}

// The branches' rows summed per position: a position is netted over all of
// them, then kept or left out whole as the selection asks.
Sql positionSums(const QueryFacts& f, const Sql& branches) {
    // Rounding to six decimals makes a residue such as 0.0000001 count as zero. The flag and both
    // HAVING clauses share this text, so a position kept as open can't carry NETZERO = 1.
    const QString netZero = f.d.roundSql(QStringLiteral("SUM(X.NET_QTY)"), 6) + QStringLiteral(" = 0");
    Sql p;
    // Each key splits positions: the same contract with two closing rates gives two rows.
    QString keys = QStringLiteral(
        "X.CODE, X.ex1, X.SYMBOL, X.EXPIRYDATE, X.MULTIPLIER, X.MKTLOT, X.INSTRUMENT_TYPE, X.STRIKEPRICE, "
        "X.OPTIONTYPE, X.CLOSE_RATE");
    if (f.userIdWise)
        keys += QStringLiteral(", X.USERID");
    if (f.sel.withOrgCode)
        keys += QStringLiteral(", X.ORGCLIENTID");
    if (f.codes)
        keys += QStringLiteral(", X.LISTCODE");
    // Cuts off the leading "X.", so X.CODE becomes "X.CODE AS CODE". Keys need that two-character
    // prefix and exactly a comma and a blank between them.
    QString named;
    for (const QString& key : keys.split(QStringLiteral(", ")))
        named += QStringLiteral("%1 AS %2, ").arg(key, key.mid(2));
    p << QStringLiteral(" FROM (SELECT ") << named
      << QStringLiteral(
             "SUM(X.PURQTY) AS purqty, SUM(X.PUR_VALUE) AS pur_value, SUM(X.SALEQTY) AS saleqty, "
             "SUM(X.SALE_VALUE) AS sale_value, SUM(X.NET_QTY) AS net_qty, CASE WHEN %1 THEN 1 ELSE 0 END AS "
             "NETZERO, SUM(X.PUR_VALUE - X.SALE_VALUE) AS COST, SUM(X.MTM) AS mtm, SUM(X.BROK) AS brok, "
             "SUM(X.STAX) AS stax, SUM(X.TURNOVER) AS turnover FROM (")
             .arg(netZero)
      << branches << QStringLiteral(") X GROUP BY ") << keys;
    // Over the whole position, not within each dealer's or price's share of it.
    if (f.sel.openOnly())
        p << QStringLiteral(" HAVING NOT (") << netZero << QStringLiteral(")");
    else if (f.sel.zeroOnly())
        p << QStringLiteral(" HAVING ") << netZero;
    // The bracket opened before the inner SELECT is still open here; positionSelect closes it when
    // it names the result Y.
    return p;
}

}  // namespace

// The positions: the branches' rows summed per position first, then the
// client's name and the company's heading met once per position, not
// carried through the grouping as keys of their own.
Sql positionSelect(const QueryFacts& f, const Sql& branches) {
    Sql p = positionColumns(f);
    p << positionSums(f, branches);
    // Both joins are inner: a position without a matching client or exchange row drops out, and
    // several matches would repeat it. The heading follows the row's own exchange, not the
    // selected one.
    p << QStringLiteral(") Y JOIN %1 N ON N.PAR_CODE = Y.CODE JOIN %2 P2 ON P2.EXCHANGE = Y.ex1")
             .arg(f.s.table(tables::CUPARTYMST), f.s.table(tables::CUPARA));
    return p;
}

}  // namespace velto::reports::netposition::query
