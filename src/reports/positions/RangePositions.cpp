/*
 * Builds one statement that nets a trade book per client and contract and sets closing prices and
 * ledger charges beside each net position. The trades are grouped first, ledgerChargeJoins then
 * adds the charges inside the same WITH block, and the outer SELECT derives exposure, average rate
 * and MTM from those groups. Text and bound values grow together in one SqlText, so the pieces
 * must be appended in the order in which their marks stand in the finished statement: the caller's
 * conditions, the charges, the closing day. Nothing but the small account lookup runs here; the
 * rows are read when the returned query is opened.
 */
#include "RangePositions.h"

#include "PriceMatch.h"
#include "TradeSums.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"

namespace velto::reports::positions {

using namespace sums;

namespace {

// The joins that bring the client's charges to the rows `groups`. The exchange's
// accounts are read here, for this report alone: a report changes no
// session state.
SqlText ledgerChargeJoins(const Session& s, const RangeBook& book, const RangeChoice& c, const QString& groups) {
    // Both account codes stay empty where the exchange has no row in CUPARA.
    QString staxCd, nseTaxCd;
    if (auto row = s.db().queryRow(
            QStringLiteral("SELECT STAXCD, NSETAXCD FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
            {c.exchange})) {
        staxCd = row->text(0);
        nseTaxCd = row->text(1);
    }
    const QString ledger = s.table(tables::PARTYTRN);
    SqlText sql;
    // Joins one account's credits, summed per client. The account is matched in PARTY_CD, while
    // the client is taken from ETAX_CLIENT. Grouping inside the subquery leaves one row per
    // client, so the join cannot multiply the position rows.
    const auto credits = [&](const char* alias, const QString& account) {
        sql << QStringLiteral(" LEFT JOIN (SELECT ETAX_CLIENT AS CODE, SUM(COALESCE(CREDIT, 0)) AS AMOUNT FROM %1")
                   .arg(ledger);
        sql.bind(QStringLiteral(" WHERE PARTY_CD = ?"), account);
        sql.bind(QStringLiteral(" AND EXCHANGE = ? AND TRN_TYPE = 'F'"), c.exchange);
        sql.bind(QStringLiteral(" AND TR_DATE BETWEEN ?"), dateValue(c.from));
        sql.bind(QStringLiteral(" AND ?"), dateValue(c.to));
        sql << QStringLiteral(" GROUP BY ETAX_CLIENT) %1 ON %1.CODE = %2.CODE").arg(QLatin1String(alias), groups);
    };
    credits("B", staxCd);
    credits("N", nseTaxCd);
    // Here the client is PARTY_CD itself and the debits are summed. EXISTS only tests for a
    // contract note in the range; a plain join would add a ledger line once for every note that
    // matches it.
    sql << QStringLiteral(" LEFT JOIN (SELECT PT.PARTY_CD AS CODE, SUM(COALESCE(PT.DEBIT, 0)) AS AMOUNT FROM %1 PT")
               .arg(ledger);
    sql.bind(QStringLiteral(" WHERE PT.EXCHANGE = ? AND PT.SCRIPCD = 'F&OSTM'"), c.exchange);
    sql << QStringLiteral(
               " AND EXISTS (SELECT 1 FROM %1 FPC WHERE FPC.PARTY_CD = PT.PARTY_CD AND FPC.EXCHANGE = PT.EXCHANGE "
               "AND FPC.CONTNO = PT.BILLNO")
               .arg(s.table(book.contractNotes));
    sql.bind(QStringLiteral(" AND FPC.PDATE BETWEEN ?"), dateValue(c.from));
    // The first bracket closes the EXISTS and the second the subquery, so the range limits the
    // notes' PDATE and not the ledger line's own date.
    sql.bind(QStringLiteral(" AND ?) GROUP BY PT.PARTY_CD) O ON O.CODE = %1.CODE").arg(groups), dateValue(c.to));
    sql << QStringLiteral(" LEFT JOIN (SELECT PARTY_CD AS CODE, SUM(COALESCE(DEBIT, 0)) AS AMOUNT FROM %1").arg(ledger);
    sql.bind(QStringLiteral(" WHERE EXCHANGE = ? AND BILLNO = 'FSTT'"), c.exchange);
    sql.bind(QStringLiteral(" AND TR_DATE BETWEEN ?"), dateValue(c.from));
    sql.bind(QStringLiteral(" AND ? GROUP BY PARTY_CD) S ON S.CODE = %1.CODE").arg(groups), dateValue(c.to));
    return sql;
}

}  // namespace

PositionQuery rangePositions(const Session& s, const RangeBook& book, const RangeChoice& c, const SqlText& conditions) {
    const auto& d = s.db().dialect();
    // A lot of 0 becomes NULL and then 1000, which also keeps the division from failing: 5000
    // units print as 5 with a lot of 0 or 1000, and as 100 with a lot of 50.
    const QString lot = QStringLiteral("COALESCE(NULLIF(C.MKTLOT, 0), 1000)");
    // The text names C only for a book in lots, and only then is the contract master joined below;
    // the two tests of inLots must stay in step.
    const auto units = [&](const QString& sum) {
        return book.inLots ? QStringLiteral("%1 / %2").arg(d.decimalSql(sum), lot) : sum;
    };
    const QString close = QStringLiteral("COALESCE(R.CLOSPRICE, 0)");
    // Quantities are sums, so a remainder such as 0.0000001 may be left where a position is
    // closed; rounding to six places counts it as zero. The same test serves the exposure, the
    // average rate and the choice of open or closed positions.
    const QString netZero = d.roundSql(QStringLiteral("G.QTY"), 6) + QStringLiteral(" = 0");
    const QString exposure = QStringLiteral("ABS(G.QTY * G.MULTIPLIER * %1)").arg(close);

    PositionQuery q;
    SqlText& sql = q.sql;
    // The trades grouped (sale minus purchase is the net value, what the
    // position cost its opposite) and each client's charges joined to his groups
    // first, kept apart from the joins that follow: PostgreSQL reckons the
    // price match (strike and kind of option) to leave a single row, and
    // would then search the charges once for every group.
    sql << QStringLiteral(
               "WITH G AS MATERIALIZED (SELECT G0.*, B.AMOUNT AS LEDGER_BROK, N.AMOUNT AS LEDGER_NSETAX, S.AMOUNT AS "
               "LEDGER_STT, O.AMOUNT AS LEDGER_OTHER FROM (SELECT T.CLIENTCODE AS CODE, T.EXCHANGE AS EXCHANGE, "
               "T.SECURITYNAME AS SECURITYNAME, T.STRIKEPRICE AS STRIKEPRICE, %7 AS MULTIPLIER, "
               "T.OPTIONTYPE AS OPTIONTYPE, %1 AS BOUGHT, %2 AS SOLD, %3 AS PUR_VALUE, %4 AS SALE_VALUE, SUM(%5) AS "
               "QTY, SUM(%5 * %7) AS QTYM FROM %6 T WHERE 1 = 1")
               .arg(bought(kQty), sold(QStringLiteral("ABS(T.TRN_QTY)")), purchasesWithBrokerage(),
                    salesLessBrokerage(), kQty, s.table(book.trades), kMultiplier);
    // The conditions follow WHERE 1 = 1, so each must begin with AND, as those of TradeSelection
    // do, and they can name the trade columns only through T.
    sql << conditions;
    // The multiplier is part of the key, so trades of one contract with different multipliers form
    // separate groups and QTY * MULTIPLIER holds for the whole group.
    sql << QStringLiteral(" GROUP BY T.CLIENTCODE, T.EXCHANGE, T.SECURITYNAME, T.STRIKEPRICE, %1, T.OPTIONTYPE) G0")
               .arg(kMultiplier);
    sql << ledgerChargeJoins(s, book, c, QStringLiteral("G0")) << QStringLiteral(") ");
    // Take a future with QTY 60, multiplier 1, purchases of 10000, sales of 4200 and a close of
    // 105. NET_VALUE is 4200 - 10000 = -5800, FUT_EXPO 60 * 105 = 6300, AVGRATE 5800 / 60 = 96.67
    // and MTM 6300 - 5800 = 500. A net quantity of zero gives an average rate of 0, and NULLIF
    // keeps a zero QTYM from dividing.
    sql << QStringLiteral(
               "SELECT G.CODE AS CODE, P.PAR_NAME AS NAME, G.SECURITYNAME AS SECURITYNAME, G.STRIKEPRICE AS STRK, "
               "G.MULTIPLIER AS MULTIPLIER, %1 AS PURQTY, G.PUR_VALUE AS PUR_VALUE, %2 AS SALEQTY, G.SALE_VALUE AS "
               "SALE_VALUE, %3 AS NET_QTY, G.SALE_VALUE - G.PUR_VALUE AS NET_VALUE, CASE WHEN %4 AND NOT (%5) THEN %6 "
               "ELSE 0 END AS "
               "FUT_EXPO, CASE WHEN COALESCE(G.STRIKEPRICE, 0) > 0 AND G.QTY < 0 THEN %6 ELSE 0 END AS OPT_EXPO, %7 "
               "AS CLOSE_RATE, CASE WHEN %5 THEN 0 ELSE COALESCE(%8, 0) END AS AVGRATE, G.QTY * G.MULTIPLIER * %7 + "
               "G.SALE_VALUE - G.PUR_VALUE AS MTM, ")
               .arg(units(QStringLiteral("G.BOUGHT")), units(QStringLiteral("G.SOLD")), units(QStringLiteral("G.QTY")),
                    isFutureSql(QStringLiteral("G.OPTIONTYPE")), netZero, exposure, close,
                    d.roundSql(d.decimalSql(QStringLiteral("ABS(G.PUR_VALUE - G.SALE_VALUE)")) +
                                   QStringLiteral(" / NULLIF(ABS(G.QTYM), 0)"),
                               2));
    sql << QStringLiteral(
        "COALESCE(G.LEDGER_BROK, 0) AS BROK, COALESCE(G.LEDGER_NSETAX, 0) AS NSETAX, COALESCE(G.LEDGER_STT, 0) AS "
        "STT, COALESCE(G.LEDGER_OTHER, 0) AS OTHER FROM G");
    sql << QStringLiteral(" JOIN %1 P ON P.PAR_CODE = G.CODE").arg(s.table(tables::CUPARTYMST));
    // An inner join: in a book kept in lots, a contract that the master lacks for its exchange
    // drops out of the report.
    if (book.inLots)
        sql << QStringLiteral(" JOIN %1 C ON C.CONTNAME = G.SECURITYNAME AND C.EXCHANGE = G.EXCHANGE")
                   .arg(s.table(tables::CUCONTRACTS));
    // Only futures take a closing rate here.
    sql << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("G"), c.closingDate, book.prices)
        << QStringLiteral(" AND ") << isFutureSql(QStringLiteral("G.OPTIONTYPE"));
    // With both flags set openOnly wins; with neither, open and closed positions are both listed.
    if (c.openOnly || c.zeroOnly)
        sql << (c.openOnly ? QStringLiteral(" WHERE NOT (") : QStringLiteral(" WHERE (")) << netZero
            << QStringLiteral(")");
    sql << QStringLiteral(" ORDER BY %1, G.SECURITYNAME, G.STRIKEPRICE, G.OPTIONTYPE")
               .arg(d.binaryText(QStringLiteral("G.CODE")));

    // The names must follow the SELECT list one for one, because streamedRows reads the values by
    // position and not by alias.
    q.columns = {"CODE",    "NAME",       "SECURITYNAME", "STRK",      "MULTIPLIER", "PURQTY",   "PUR_VALUE",
                 "SALEQTY", "SALE_VALUE", "NET_QTY",      "NET_VALUE", "FUT_EXPO",   "OPT_EXPO", "CLOSE_RATE",
                 "AVGRATE", "MTM",        "BROK",         "NSETAX",    "STT",        "OTHER"};
    q.textColumns = {"CODE", "NAME", "SECURITYNAME"};
    return q;
}

}  // namespace velto::reports::positions
