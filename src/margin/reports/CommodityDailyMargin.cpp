#include "CommodityDailyMargin.h"

#include "common/ContractMultiplier.h"
#include "margin/CommodityMarginTables.h"
#include "masters/ContractName.h"
#include "platform/db/Dialect.h"
#include "platform/db/RowInserts.h"
#include "platform/files/Files.h"

namespace velto::margin {

namespace {

const QString kNcdex = QStringLiteral("NCDEX");
const QString kMcx = QStringLiteral("MCX");
// NCDEX's percentages under the contract names the trade book carries.
const QString kNames = QStringLiteral("VT_CODLYMGN_NAMES");

// The trades of the client range, as a condition on COTRNMAST T.
QString clientRange(const CommodityDailyMarginRequest& r, db::Params& params) {
    if (r.clientFrom.isEmpty())
        return {};
    params.add(r.clientFrom).add(r.clientTo);
    return QStringLiteral(" AND T.CLIENTCODE >= ? AND T.CLIENTCODE <= ?");
}

// The closing prices of the exchange on a day, one a contract.
QString prices(const Session& s, const QString& exchange, const QDate& day, db::Params& params) {
    params.add(day).add(exchange);
    return QStringLiteral(
               "(SELECT CONTNAME, MAX(CLOSPRICE) CLOSPRICE FROM %1 WHERE WDATE = ? AND EXCHANGE = ? "
               "GROUP BY CONTNAME)")
        .arg(s.table(tables::CODAILYPRICE));
}

// A position's value, and its long and short sides, at price C.CLOSPRICE.
// A trade's multiplier; a contract without one counts as 1.
const QString kMultiplier = multiplierSql(QStringLiteral("T.MULTIPLIER"));
const QString kValue = QStringLiteral("ABS(Q.QTY) * Q.MULT * COALESCE(C.CLOSPRICE, 0)");
QString longSide() { return QStringLiteral("CASE WHEN Q.QTY > 0 THEN %1 ELSE 0 END").arg(kValue); }
QString shortSide() { return QStringLiteral("CASE WHEN Q.QTY < 0 THEN %1 ELSE 0 END").arg(kValue); }

// NCDEX's percentages of the two days, named as contracts are named: the
// names are made here as everywhere, not spelt out in SQL.
void nameNcdexPercentages(const Session& s, const QList<QDate>& days) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kNames,
        db::parseColumnList(QStringLiteral("(MDATE DATE, CONTNAME VARCHAR2(50), PREEXP NUMBER, "
                                           "ADDMARGL NUMBER, ADDMARGS NUMBER)")));
    db::Params values;
    db::Params dayParams;
    QStringList marks;
    for (const QDate& day : days) {
        dayParams.add(day);
        marks << QStringLiteral("?");
    }
    db::Query q =
        c.query(QStringLiteral("SELECT MDATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, PREEXP, ADDMARGL, ADDMARGS "
                               "FROM %1 WHERE MDATE IN (%2) AND EXPIRYDATE IS NOT NULL")
                    .arg(s.table(kDlymgn), marks.join(QStringLiteral(", "))),
                dayParams);
    int rows = 0;
    while (q.next()) {
        values.add(q.date(0)).add(masters::contractName(q.text(1), q.text(2), q.date(3)));
        for (int i = 4; i < 7; ++i)
            values.add(q.value(i));
        ++rows;
    }
    if (rows > 0)
        db::insertRows(c, QStringLiteral("INSERT INTO %1 (MDATE, CONTNAME, PREEXP, ADDMARGL, ADDMARGS)").arg(kNames), 5,
                       values);
}

// One day's NCDEX rows: the open positions of the day, each valued at the
// day's closing price and matched with the day's percentages, per client and
// daily margin row.
// `flag` "C" or "P": the day's rows sort before the previous day's.
QString ncdexDay(const Session& s, const CommodityDailyMarginRequest& r, const QDate& day, const char* flag,
                 db::Params& params) {
    QString sql = QStringLiteral(
                      "SELECT CAST(? AS VARCHAR(1)) FLAG, Q.CODE, M.PAR_NAME, COALESCE(F.MARGIN, 0) SPAN, "
                      "COALESCE(F.MTMVALUE, 0) EXPOMGN, SUM(%1) EXPOSURE, "
                      "SUM(%2 * COALESCE(N.PREEXP, 0) / 100) PRE_EXP, "
                      "SUM(%2 * COALESCE(N.ADDMARGL, 0) / 100) ADDMGN_LONG, "
                      "SUM(%3 * COALESCE(N.ADDMARGS, 0) / 100) ADDMGN_SHORT FROM ")
                      .arg(kValue, longSide(), shortSide());
    params.add(QString::fromLatin1(flag)).add(kNcdex).add(day).add(day);
    sql += QStringLiteral(
               "(SELECT T.CLIENTCODE CODE, T.SECURITYNAME CONTNAME, %2 MULT, SUM(T.TRN_QTY) QTY "
               "FROM %1 T WHERE T.EXCHANGE = ? AND COALESCE(T.TRADESTATUS, ' ') NOT IN ('BF', 'CF') "
               "AND T.TRADE_DATE <= ? AND T.EXPIRYDATE >= ? AND T.CLIENTCODE <> 'NCDEX'")
               .arg(s.table(tables::COTRNMAST), kMultiplier);
    sql += clientRange(r, params);
    sql += QStringLiteral(" GROUP BY T.CLIENTCODE, T.SECURITYNAME, %1 HAVING SUM(T.TRN_QTY) <> 0) Q").arg(kMultiplier);
    params.add(day);
    sql += QStringLiteral(" JOIN %1 N ON N.MDATE = ? AND N.CONTNAME = Q.CONTNAME").arg(kNames);
    params.add(day).add(kNcdex);
    sql +=
        QStringLiteral(" JOIN %1 F ON F.CLIENTCD = Q.CODE AND F.FILETYPE = 'MG13' AND F.WDATE = ? AND F.EXCHANGE = ?")
            .arg(s.table(tables::FOMARGIN));
    sql += QStringLiteral(" JOIN %1 M ON M.PAR_CODE = Q.CODE").arg(s.table(tables::CUPARTYMST));
    sql += QStringLiteral(" LEFT JOIN %1 C ON C.CONTNAME = Q.CONTNAME").arg(prices(s, kNcdex, day, params));
    return sql + QStringLiteral(" GROUP BY Q.CODE, M.PAR_NAME, COALESCE(F.MARGIN, 0), COALESCE(F.MTMVALUE, 0)");
}

QString ncdexReport(const Session& s, const CommodityDailyMarginRequest& r, db::Params& params) {
    QList<QDate> days{r.day};
    if (r.previousDay.isValid())
        days << r.previousDay;
    nameNcdexPercentages(s, days);
    QString sql = ncdexDay(s, r, r.day, "C", params);
    if (r.previousDay.isValid())
        sql += QStringLiteral(" UNION ALL ") + ncdexDay(s, r, r.previousDay, "P", params);
    return QStringLiteral("SELECT * FROM (%1) R ORDER BY R.CODE, R.FLAG").arg(sql);
}

// The day's MCX trades and, from the previous margin day, the positions
// brought forward, netted per contract and valued at the day's closing price.
QString mcxReport(const Session& s, const CommodityDailyMarginRequest& r, db::Params& params) {
    const QString trades = s.table(tables::COTRNMAST);
    const QString contract = QStringLiteral("T.CLIENTCODE, T.SECURITYNAME, T.SYMBOL, T.EXPIRYDATE, ") + kMultiplier;
    QString sql = QStringLiteral(
                      "SELECT 'C' FLAG, Q.CODE, M.PAR_NAME, 0 SPAN, "
                      "SUM(%1 * COALESCE(D.EXPMARGIN, 0) / 100) EXPOMGN, SUM(%1) EXPOSURE, 0 PRE_EXP, "
                      "SUM(%2 * COALESCE(D.ADDMARGL, 0) / 100) ADDMGN_LONG, "
                      "SUM(%3 * COALESCE(D.ADDMARGS, 0) / 100) ADDMGN_SHORT FROM ")
                      .arg(kValue, longSide(), shortSide());
    params.add(kMcx).add(r.day);
    QString positions = QStringLiteral(
                            "SELECT %1 MULTIPLIER, SUM(T.TRN_QTY) QTY FROM %2 T WHERE T.EXCHANGE = ? AND "
                            "T.TRADE_DATE = ? AND T.TRADESTATUS IN ('11', 'CL', '12')")
                            .arg(contract, trades);
    positions += clientRange(r, params) + QStringLiteral(" GROUP BY ") + contract;
    if (r.previousDay.isValid()) {
        params.add(kMcx).add(r.previousDay).add(r.previousDay);
        positions += QStringLiteral(
                         " UNION ALL SELECT %1 MULTIPLIER, SUM(T.TRN_QTY) QTY FROM %2 T WHERE T.EXCHANGE = ? AND "
                         "T.TRADE_DATE <= ? AND T.EXPIRYDATE > ? AND T.TRADESTATUS IN ('11', '12')")
                         .arg(contract, trades);
        positions += clientRange(r, params) + QStringLiteral(" GROUP BY %1 HAVING SUM(T.TRN_QTY) <> 0").arg(contract);
    }
    sql += QStringLiteral(
               "(SELECT X.CLIENTCODE CODE, X.SECURITYNAME CONTNAME, X.SYMBOL, X.EXPIRYDATE, X.MULTIPLIER MULT, "
               "SUM(X.QTY) QTY FROM (%1) X GROUP BY X.CLIENTCODE, X.SECURITYNAME, X.SYMBOL, X.EXPIRYDATE, "
               "X.MULTIPLIER) Q")
               .arg(positions);
    sql += QStringLiteral(" JOIN %1 M ON M.PAR_CODE = Q.CODE").arg(s.table(tables::CUPARTYMST));
    sql += QStringLiteral(" LEFT JOIN %1 C ON C.CONTNAME = Q.CONTNAME").arg(prices(s, kMcx, r.day, params));
    sql += QStringLiteral(" LEFT JOIN %1 D ON D.SYMBOL = Q.SYMBOL AND D.EXPIRYDATE = Q.EXPIRYDATE")
               .arg(s.table(kDlymgnMcx));
    return sql + QStringLiteral(" GROUP BY Q.CODE, M.PAR_NAME ORDER BY Q.CODE");
}

}  // namespace

QDate previousCommodityMarginDay(const Session& s, const QString& exchange, const QDate& day) {
    db::Query q = s.db().query(
        QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE EXCHANGE = ? AND WDATE < ?").arg(s.table(kComargin)),
        {exchange, day});
    return q.next() && !q.isNull(0) ? q.date(0) : QDate();
}

report::ReportData commodityDailyMargin(const Session& s, const CommodityDailyMarginRequest& r) {
    report::ReportData data;
    data.fields =
        QStringList{QStringLiteral("EXCH"),        QStringLiteral("MDATE"),        QStringLiteral("CODE"),
                    QStringLiteral("PAR_NAME"),    QStringLiteral("EXPOSURE"),     QStringLiteral("TOTMARGIN"),
                    QStringLiteral("SPAN"),        QStringLiteral("EXPOMGN"),      QStringLiteral("PRE_EXP"),
                    QStringLiteral("ADDMGN_LONG"), QStringLiteral("ADDMGN_SHORT"), QStringLiteral("FLAG")};
    if (!r.day.isValid() || (r.exchange != kNcdex && r.exchange != kMcx))
        return data;
    db::Params params;
    const QString sql = r.exchange == kNcdex ? ncdexReport(s, r, params) : mcxReport(s, r, params);
    db::Query q = s.db().query(sql, params);
    while (q.next()) {
        const QString flag = q.text(0);
        const double span = q.number(3), expo = q.number(4), addLong = q.number(7), addShort = q.number(8);
        // The pre-expiry margin is shown but, as the exchanges' circulars
        // have it, not part of the total.
        data.rows.push_back({r.exchange, flag == QLatin1String("P") ? r.previousDay : r.day, q.text(1), q.text(2),
                             q.number(5), span + expo + addLong + addShort, span, expo, q.number(6), addLong, addShort,
                             flag});
    }
    return data;
}

std::shared_ptr<report::Report> commodityDailyMarginReport(const Session& s, const CommodityDailyMarginRequest& r) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kCommodityDailyMarginLayout)));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setText(QStringLiteral("exchange"), r.exchange);
    report->setText(QStringLiteral("date"), files::writeDdMmYyyy(r.day));
    report->setDataSource(commodityDailyMargin(s, r));
    return report;
}

}  // namespace velto::margin
