#include "NetPositionII.h"

#include "PriceMatch.h"
#include "common/Parameters.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

namespace {

// The open-ended fee rows the reports read.
const QDate kOpenEnded(2050, 12, 31);

// Per trade: q, p x q x m, the brokerage (an empty one counts nothing, so
// that the trade keeps its value) and the trade's value term.
const QString kQty = QStringLiteral("T.TRN_QTY");
const QString kTraded = QStringLiteral("T.TRN_QTY * T.TRADEPRICE * T.MULTIPLIER");
const QString kBrok = QStringLiteral("COALESCE(T.TRN_BROK, 0)");

QString bought(const QString& value) {
    return QStringLiteral("SUM(CASE WHEN T.TRN_QTY > 0 THEN %1 ELSE 0 END)").arg(value);
}
QString sold(const QString& value) {
    return QStringLiteral("SUM(CASE WHEN T.TRN_QTY < 0 THEN %1 ELSE 0 END)").arg(value);
}
QString valueTerm() {
    return QStringLiteral("SUM(CASE WHEN T.TRN_QTY > 0 THEN 0 - (%1 + %2) ELSE ABS(%1) - %2 END)").arg(kTraded, kBrok);
}

// The grouped trades of both modes, before anything is joined to them.
QString commonSums() {
    return QStringLiteral("%1 AS PUR_VALUE, %2 AS SALE_VALUE, %3 AS NET_VALUE, SUM(%4) AS QTY, SUM(%5) AS BROK")
        .arg(bought(kTraded + QStringLiteral(" + ") + kBrok), sold(QStringLiteral("ABS(%1) - %2").arg(kTraded, kBrok)),
             valueTerm(), kQty, kBrok);
}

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
    SqlText f;
    f << QStringLiteral(
             "(SELECT COALESCE(CLIENTCODE, '') AS CLIENTCODE, TRANSACTION_FEE_PERLAKH AS FEE, ROW_NUMBER() OVER "
             "(PARTITION BY COALESCE(CLIENTCODE, '') ORDER BY CASE WHEN DATEFROM IS NULL THEN 1 ELSE 0 END, "
             "DATEFROM DESC) AS LATEST FROM %1")
             .arg(s.table(tables::MARGINTABLE));
    f.bind(QStringLiteral(" WHERE EXCHANGE = ?"), exchange);
    f.bind(QStringLiteral(" AND DATETO = ?)"), kOpenEnded);
    return f;
}

struct Accounts {
    QString staxCd, nseTaxCd;
};
// Read for this report alone: a report changes no session state.
Accounts accountsOf(const Session& s, const QString& exchange) {
    Accounts a;
    if (auto row = s.db().queryRow(
            QStringLiteral("SELECT STAXCD, NSETAXCD FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
            {exchange})) {
        a.staxCd = row->text(0);
        a.nseTaxCd = row->text(1);
    }
    return a;
}

}  // namespace

PositionQuery netPositionIIAsOn(const Session& s, const NetPositionIIRequest& r) {
    const auto& d = s.db().dialect();
    // GetStaxRate gives a percentage, as the bills apply it.
    const double staxRate = GetStaxRate(s, r.dateFrom, r.exchange) / 100.0;
    const QString unit = QStringLiteral("CASE WHEN T.UNIT IS NULL OR T.UNIT = 0 THEN T.TRN_QTY ELSE T.UNIT END");
    const QString close = QStringLiteral("COALESCE(R.CLOSPRICE, 0)");
    const QString netZero = d.roundSql(QStringLiteral("SUM(G.QTY)"), 6) + QStringLiteral(" = 0");
    const QString turnper = QStringLiteral(
        "CASE WHEN P1.TRANSACTIONFEEAPPLIED = 'C' THEN COALESCE(CASE WHEN M.CLIENTCODE IS NULL THEN M1.FEE ELSE M.FEE "
        "END, 0) ELSE 0 END");

    PositionQuery q;
    SqlText& sql = q.sql;
    sql << QStringLiteral(
               "SELECT G.CODE AS CODE, P.PAR_NAME AS NAME, G.SYMBOL AS SYMBOL, G.EXPIRYDATE AS EXPIRYDATE, "
               "G.OPTIONTYPE AS OPTIONTYPE, G.MULTIPLIER AS MULTIPLIER, SUM(G.PURQTY) AS PURQTY, SUM(G.PUR_VALUE) AS "
               "PUR_VALUE, SUM(G.SALEQTY) AS "
               "SALEQTY, SUM(G.SALE_VALUE) AS SALE_VALUE, SUM(G.NET_QTY) AS NET_QTY, SUM(G.NET_VALUE) AS NET_VALUE, "
               "CASE WHEN %1 AND NOT (%2) THEN ABS(SUM(G.QTY) * G.MULTIPLIER * %3) ELSE 0 END AS FUT_EXPO, "
               "CASE WHEN %2 THEN 0 ELSE %4 END AS AVGRATE, %3 AS CLOSE_RATE, "
               "SUM(G.QTY) * G.MULTIPLIER * %3 + SUM(G.NET_VALUE) AS MTM, SUM(G.BROK) AS BROK, ")
               .arg(isFutureSql(QStringLiteral("G.OPTIONTYPE")), netZero, close,
                    d.roundSql(d.decimalSql(QStringLiteral("ABS(SUM(G.QNP))")) + QStringLiteral(" / ABS(SUM(G.QTY))"),
                               2));
    sql.bind(QStringLiteral("SUM(G.BROK) * ? AS STAX, "), staxRate);
    sql << QStringLiteral("SUM(G.TURNOVER) AS TURNOVER, %1 AS TURNPER FROM (").arg(turnper);

    // The trades grouped first, per client and contract line; everything
    // else meets the groups.
    sql << QStringLiteral(
               "SELECT T.CLIENTCODE AS CODE, T.SYMBOL AS SYMBOL, T.EXPIRYDATE AS EXPIRYDATE, T.EXCHANGE AS EXCHANGE, "
               "T.MULTIPLIER AS MULTIPLIER, T.OPTIONTYPE AS OPTIONTYPE, T.SECURITYNAME AS SECURITYNAME, T.STRIKEPRICE "
               "AS STRIKEPRICE, SUM(CASE WHEN %1 > 0 THEN %1 ELSE 0 END) AS PURQTY, SUM(CASE WHEN %1 < 0 THEN "
               "ABS(%1) ELSE 0 END) AS SALEQTY, SUM(%1) AS NET_QTY, %2, SUM(T.TRN_QTY * T.NETPRICE) AS QNP, "
               "SUM(CASE WHEN T.TRADESTATUS IN ('11', '12') THEN ABS(T.TRN_QTY) * T.TRADEPRICE * T.MULTIPLIER ELSE 0 "
               "END) AS TURNOVER FROM %3 T WHERE 1 = 1")
               .arg(unit, commonSums(), s.table(tables::CUTRNMAST));
    sql << tradeConditions(s, r);
    sql << QStringLiteral(
        " GROUP BY T.CLIENTCODE, T.SYMBOL, T.EXPIRYDATE, T.EXCHANGE, T.MULTIPLIER, T.OPTIONTYPE, T.SECURITYNAME, "
        "T.STRIKEPRICE) G");

    sql << QStringLiteral(" LEFT JOIN %1 P ON P.PAR_CODE = G.CODE").arg(s.table(tables::CUPARTYMST));
    sql << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("G"), r.closingDate);
    sql << QStringLiteral(" LEFT JOIN %1 P1 ON P1.EXCHANGE = G.EXCHANGE AND P1.PARTY_CD = G.CODE")
               .arg(s.table(tables::CUPARTYMST_FIXES));
    sql << QStringLiteral(" LEFT JOIN ") << feeRows(s, r.exchange)
        << QStringLiteral(" M ON M.CLIENTCODE = G.CODE AND M.LATEST = 1");
    sql << QStringLiteral(" LEFT JOIN ") << feeRows(s, r.exchange)
        << QStringLiteral(" M1 ON M1.CLIENTCODE = '' AND M1.LATEST = 1");
    sql << QStringLiteral(
               " GROUP BY G.CODE, P.PAR_NAME, G.SYMBOL, G.EXPIRYDATE, G.EXCHANGE, G.MULTIPLIER, G.OPTIONTYPE, "
               "R.CLOSPRICE, %1")
               .arg(turnper);
    if (r.openOnly)
        sql << QStringLiteral(" HAVING ") << d.roundSql(QStringLiteral("SUM(G.NET_QTY)"), 6) << QStringLiteral(" <> 0");
    // The layout groups per client as the rows pass.
    sql << QStringLiteral(" ORDER BY %1, G.SYMBOL, G.EXPIRYDATE, G.OPTIONTYPE, R.CLOSPRICE")
               .arg(d.binaryText(QStringLiteral("G.CODE")));

    q.columns = {"CODE",       "NAME",    "SYMBOL",     "EXPIRYDATE", "OPTIONTYPE", "MULTIPLIER", "PURQTY",
                 "PUR_VALUE",  "SALEQTY", "SALE_VALUE", "NET_QTY",    "NET_VALUE",  "FUT_EXPO",   "AVGRATE",
                 "CLOSE_RATE", "MTM",     "BROK",       "STAX",       "TURNOVER",   "TURNPER"};
    q.dateColumns = {"EXPIRYDATE"};
    q.textColumns = {"CODE", "NAME", "SYMBOL", "OPTIONTYPE"};
    q.constantFields = {"EXCHANGE", "FDate", "ClosDate"};
    q.constantValues = {r.exchange, dateValue(r.dateFrom), dateValue(r.closingDate)};
    return q;
}

PositionQuery netPositionIIRange(const Session& s, const NetPositionIIRequest& r) {
    const auto& d = s.db().dialect();
    const Accounts accounts = accountsOf(s, r.exchange);
    const QString lot = QStringLiteral("COALESCE(NULLIF(C.MKTLOT, 0), 1000)");
    const auto lots = [&](const QString& sum) { return QStringLiteral("%1 / %2").arg(d.decimalSql(sum), lot); };
    const QString close = QStringLiteral("COALESCE(R.CLOSPRICE, 0)");
    const QString netZero = d.roundSql(QStringLiteral("G.QTY"), 6) + QStringLiteral(" = 0");
    const QString exposure = QStringLiteral("ABS(G.QTY * G.MULTIPLIER * %1)").arg(close);

    PositionQuery q;
    SqlText& sql = q.sql;
    sql << QStringLiteral(
               "SELECT G.CODE AS CODE, P.PAR_NAME AS NAME, G.SECURITYNAME AS SECURITYNAME, G.STRIKEPRICE AS STRK, "
               "G.MULTIPLIER AS MULTIPLIER, %1 AS PURQTY, G.PUR_VALUE AS PUR_VALUE, %2 AS SALEQTY, G.SALE_VALUE AS "
               "SALE_VALUE, %3 AS NET_QTY, G.NET_VALUE AS NET_VALUE, CASE WHEN %4 AND NOT (%5) THEN %6 ELSE 0 END AS "
               "FUT_EXPO, CASE WHEN COALESCE(G.STRIKEPRICE, 0) > 0 AND G.QTY < 0 THEN %6 ELSE 0 END AS OPT_EXPO, %7 "
               "AS CLOSE_RATE, CASE WHEN %5 THEN 0 ELSE %8 END AS AVGRATE, G.QTY * G.MULTIPLIER * %7 + G.NET_VALUE "
               "AS MTM, COALESCE(B.AMOUNT, 0) AS BROK, COALESCE(N.AMOUNT, 0) AS NSETAX, COALESCE(S.AMOUNT, 0) AS STT, "
               "COALESCE(O.AMOUNT, 0) AS OTHER FROM (")
               .arg(lots(QStringLiteral("G.BOUGHT")), lots(QStringLiteral("G.SOLD")), lots(QStringLiteral("G.QTY")),
                    isFutureSql(QStringLiteral("G.OPTIONTYPE")), netZero, exposure, close,
                    d.roundSql(d.decimalSql(QStringLiteral("ABS(G.COST)")) + QStringLiteral(" / ABS(G.QTYM)"), 2));
    sql << QStringLiteral(
               "SELECT T.CLIENTCODE AS CODE, T.EXCHANGE AS EXCHANGE, T.SECURITYNAME AS SECURITYNAME, T.STRIKEPRICE AS "
               "STRIKEPRICE, T.MULTIPLIER AS MULTIPLIER, T.OPTIONTYPE AS OPTIONTYPE, %1 AS BOUGHT, %2 AS SOLD, %3, "
               "SUM(%4 + %5) AS COST, SUM(T.TRN_QTY * T.MULTIPLIER) AS QTYM FROM %6 T WHERE 1 = 1")
               .arg(bought(kQty), sold(QStringLiteral("ABS(T.TRN_QTY)")), commonSums(), kTraded, kBrok,
                    s.table(tables::CUTRNMAST));
    sql << tradeConditions(s, r);
    sql << QStringLiteral(
        " GROUP BY T.CLIENTCODE, T.EXCHANGE, T.SECURITYNAME, T.STRIKEPRICE, T.MULTIPLIER, T.OPTIONTYPE) G");
    sql << QStringLiteral(
               " JOIN %1 P ON P.PAR_CODE = G.CODE JOIN %2 C ON C.CONTNAME = G.SECURITYNAME AND C.EXCHANGE = "
               "G.EXCHANGE")
               .arg(s.table(tables::CUPARTYMST), s.table(tables::CUCONTRACTS));
    // Only futures take a closing rate here.
    sql << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("G"), r.closingDate) << QStringLiteral(" AND ")
        << isFutureSql(QStringLiteral("G.OPTIONTYPE"));

    // Each charge summed once per client over the period, then repeated on
    // every row of his.
    const QString ledger = s.table(tables::PARTYTRN);
    const auto credits = [&](const char* alias, const QString& account) {
        SqlText c;
        c << QStringLiteral(" LEFT JOIN (SELECT ETAX_CLIENT AS CODE, SUM(COALESCE(CREDIT, 0)) AS AMOUNT FROM %1")
                 .arg(ledger);
        c.bind(QStringLiteral(" WHERE PARTY_CD = ?"), account);
        c.bind(QStringLiteral(" AND EXCHANGE = ? AND TRN_TYPE = 'F'"), r.exchange);
        c.bind(QStringLiteral(" AND TR_DATE BETWEEN ?"), dateValue(r.dateFrom));
        c.bind(QStringLiteral(" AND ?"), dateValue(r.dateTo));
        c << QStringLiteral(" GROUP BY ETAX_CLIENT) %1 ON %1.CODE = G.CODE").arg(QLatin1String(alias));
        return c;
    };
    sql << credits("B", accounts.staxCd) << credits("N", accounts.nseTaxCd);
    sql << QStringLiteral(" LEFT JOIN (SELECT PT.PARTY_CD AS CODE, SUM(COALESCE(PT.DEBIT, 0)) AS AMOUNT FROM %1 PT")
               .arg(ledger);
    sql.bind(QStringLiteral(" WHERE PT.EXCHANGE = ? AND PT.SCRIPCD = 'F&OSTM'"), r.exchange);
    sql << QStringLiteral(
               " AND EXISTS (SELECT 1 FROM %1 FPC WHERE FPC.PARTY_CD = PT.PARTY_CD AND FPC.EXCHANGE = PT.EXCHANGE "
               "AND FPC.CONTNO = PT.BILLNO")
               .arg(s.table(tables::CUPARTYCONT));
    sql.bind(QStringLiteral(" AND FPC.PDATE BETWEEN ?"), dateValue(r.dateFrom));
    sql.bind(QStringLiteral(" AND ?) GROUP BY PT.PARTY_CD) O ON O.CODE = G.CODE"), dateValue(r.dateTo));
    sql << QStringLiteral(" LEFT JOIN (SELECT PARTY_CD AS CODE, SUM(COALESCE(DEBIT, 0)) AS AMOUNT FROM %1").arg(ledger);
    sql.bind(QStringLiteral(" WHERE EXCHANGE = ? AND BILLNO = 'FSTT'"), r.exchange);
    sql.bind(QStringLiteral(" AND TR_DATE BETWEEN ?"), dateValue(r.dateFrom));
    sql.bind(QStringLiteral(" AND ? GROUP BY PARTY_CD) S ON S.CODE = G.CODE"), dateValue(r.dateTo));
    if (r.openOnly)
        sql << QStringLiteral(" WHERE NOT (") << netZero << QStringLiteral(")");
    sql << QStringLiteral(" ORDER BY %1, G.SECURITYNAME, G.STRIKEPRICE, G.OPTIONTYPE")
               .arg(d.binaryText(QStringLiteral("G.CODE")));

    q.columns = {"CODE",    "NAME",       "SECURITYNAME", "STRK",      "MULTIPLIER", "PURQTY",   "PUR_VALUE",
                 "SALEQTY", "SALE_VALUE", "NET_QTY",      "NET_VALUE", "FUT_EXPO",   "OPT_EXPO", "CLOSE_RATE",
                 "AVGRATE", "MTM",        "BROK",         "NSETAX",    "STT",        "OTHER"};
    q.textColumns = {"CODE", "NAME", "SECURITYNAME"};
    q.constantFields = {"EXCHANGE", "FDate", "TDate", "ClosDate"};
    q.constantValues = {r.exchange, dateValue(r.dateFrom), dateValue(r.dateTo), dateValue(r.closingDate)};
    return q;
}

PositionQuery netPositionII(const Session& session, const NetPositionIIRequest& request) {
    return request.asOn ? netPositionIIAsOn(session, request) : netPositionIIRange(session, request);
}

}  // namespace velto::reports::positions
