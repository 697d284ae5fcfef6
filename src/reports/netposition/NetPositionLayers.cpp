/*
 * Builds the optional LEFT JOINs that hang a client's bills, margin and fund balance on the
 * position rows, aliased A. Each layer sums its table in a subquery down to one row per join key
 * first, so joining it does not multiply a position row, and a client with no entries keeps his
 * row with nulls in the layer's columns. The values to bind travel inside the Sql with their text,
 * so the order of appending is also the order of the placeholders.
 */
#include "NetPositionParts.h"

namespace velto::reports::netposition::query {

namespace {

// The client's bills of the period, summed.
Sql billsJoin(const QueryFacts& f) {
    Sql j;
    // Every position row of a client carries his bills of the period.
    j << QStringLiteral(" LEFT JOIN (SELECT CU.CLIENTID AS PARTY_CD");
    // The five parts of tstax are made zero one by one, because a null term makes a whole SQL sum
    // null: 5 + null would count as 0 instead of 5.
    const std::vector<std::pair<QString, QString>> sums{
        {QStringLiteral("nsetax"), QStringLiteral("CU.NSETAX")},
        {QStringLiteral("tstamp"), QStringLiteral("CU.STAMP")},
        {QStringLiteral("tstax1"), QStringLiteral("CU.TAX1")},
        {QStringLiteral("tstax2"), QStringLiteral("CU.TAX2")},
        {QStringLiteral("TSTAX3"), QStringLiteral("CU.TAX3")},
        {QStringLiteral("tstax"),
         QStringLiteral("COALESCE(CU.STAX_TURN, 0) + COALESCE(CU.STAX_STAMP, 0) + COALESCE(CU.STAX_TAX1, 0) "
                        "+ COALESCE(CU.STAX_TAX2, 0) + COALESCE(CU.STAX_TAX3, 0)")},
        {QStringLiteral("TAX4"), QStringLiteral("CU.TAX4")},
        {QStringLiteral("SBC_STAX"), QStringLiteral("CU.SBC_STAX")},
        {QStringLiteral("KKC_STAX"), QStringLiteral("CU.KKC_STAX")},
        {QStringLiteral("CGST"), QStringLiteral("CU.CGST")},
        {QStringLiteral("SGST"), QStringLiteral("CU.SGST")},
        {QStringLiteral("IGST"), QStringLiteral("CU.IGST")},
        {QStringLiteral("UTT"), QStringLiteral("CU.UTT")}};
    for (const auto& [name, column] : sums)
        j << QStringLiteral(", SUM(COALESCE(%1, 0)) AS %2").arg(column, name);
    j << QStringLiteral(" FROM %1 CU JOIN %2 P ON P.PAR_CODE = CU.CLIENTID")
             .arg(f.s.table(tables::CUBILL), f.s.table(tables::CUPARTYMST));
    j.bind(QStringLiteral(" WHERE CU.BDATE BETWEEN ?"), dateValue(f.sel.dateFrom));
    j.bind(QStringLiteral(" AND ?"), dateValue(f.sel.dateTo));
    if (f.sel.exchange != kAll)
        j.bind(QStringLiteral(" AND CU.EXCHANGE = ?"), f.sel.exchange);
    j << masterFilters(f) << codeFilters(f, QStringLiteral("CU.CLIENTID"));
    // Grouped by client alone: with every exchange selected, his rows on two exchanges both carry
    // the same total, the bills of both.
    j << QStringLiteral(" GROUP BY CU.CLIENTID) B ON B.PARTY_CD = A.CODE");
    return j;
}

// His margin of the margin day.
Sql marginJoin(const QueryFacts& f) {
    Sql j;
    j.bind(QStringLiteral(" LEFT JOIN (SELECT CLIENTCD, EXCHANGE, SUM(COALESCE(MARGIN, 0)) AS MARGIN FROM %1 "
                          "WHERE WDATE = ? AND FILETYPE = 'MG13'")
               .arg(f.s.table(tables::CUMARGIN)),
           dateValue(marginDay(f.s, f.sel)));
    if (f.sel.exchange != kAll)
        j.bind(QStringLiteral(" AND EXCHANGE = ?"), f.sel.exchange);
    j << QStringLiteral(" GROUP BY CLIENTCD, EXCHANGE) F ON F.CLIENTCD = A.CODE AND F.EXCHANGE = A.EXCHANGE");
    return j;
}

// His balance on the exchange.
Sql fundBalanceJoin(const QueryFacts& f) {
    Sql j;
    // Every posting of the client on the exchange, whatever its day.
    j << QStringLiteral(
             " LEFT JOIN (SELECT PARTY_CD, EXCHANGE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) "
             "AS BAL FROM %1")
             .arg(f.s.table(tables::PARTYTRN));
    // No condition stands before this one, so it opens with WHERE where the other layers go on
    // with AND.
    if (f.sel.exchange != kAll)
        j.bind(QStringLiteral(" WHERE EXCHANGE = ?"), f.sel.exchange);
    j << QStringLiteral(" GROUP BY PARTY_CD, EXCHANGE) FB ON FB.PARTY_CD = A.CODE AND FB.EXCHANGE = A.EXCHANGE");
    return j;
}

}  // namespace

// B, F and FB exist only when their layer is chosen, so a column may read them only under the same
// condition.
Sql layerJoins(const QueryFacts& f) {
    Sql j;
    if (f.sel.includeTaxes())
        j << billsJoin(f);
    if (f.sel.withMargin)
        j << marginJoin(f);
    if (f.sel.withFundBalance)
        j << fundBalanceJoin(f);
    return j;
}

}  // namespace velto::reports::netposition::query
