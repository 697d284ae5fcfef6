/*
 * Builds two grouped queries over the commodity trades and fills a named layout with the rows of
 * each. Both functions write their own date condition first, let commonConditions add the shared
 * filters, and then append the grouping. That order matters, as every shared filter begins with
 * AND and needs a WHERE before it. The inner join to the party master leaves out trades whose
 * client code has no party row.
 */
#include "ClientNetReports.h"

#include "SqlText.h"
#include "common/Parameters.h"
#include "common/Session.h"
#include "platform/db/Connection.h"

namespace velto::reports::positions {

namespace {

bool allExchanges(const QString& exchange) { return exchange.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0; }

// The trades both reports count, after the period or day condition.
void commonConditions(const Session& s, const ClientNetReportRequest& r, bool everyOwnCode, SqlText& sql) {
    // A null status would make NOT IN unknown and lose the trade, so it is read as a blank.
    sql << QStringLiteral(" AND COALESCE(T.TRADESTATUS, ' ') NOT IN ('BF', 'CF', 'CL')");
    if (!allExchanges(r.exchange))
        sql.bind(QStringLiteral(" AND T.EXCHANGE = ?"), r.exchange);
    if (!r.client.isEmpty())
        sql.bind(QStringLiteral(" AND T.CLIENTCODE = ?"), r.client);
    if (!r.symbol.isEmpty())
        sql.bind(QStringLiteral(" AND T.SYMBOL = ?"), r.symbol);
    if (r.ownCodes)
        return;
    // The nulls are filtered from the subquery because a single null in a NOT IN list keeps the
    // condition from ever being true, which would empty the report.
    if (everyOwnCode || allExchanges(r.exchange)) {
        sql << QStringLiteral(" AND T.CLIENTCODE NOT IN (SELECT COMCMID FROM %1 WHERE COMCMID IS NOT NULL)")
                   .arg(s.table(tables::CUPARA));
        return;
    }
    // An exchange without an own code adds no condition, so no client is excluded.
    if (const QString own = GetOwnCmId(s, r.exchange); !own.isEmpty())
        sql.bind(QStringLiteral(" AND T.CLIENTCODE <> ?"), own);
}

std::shared_ptr<report::Report> filled(const Session& s, const QString& layout, const SqlText& sql) {
    auto r = std::make_shared<report::Report>(report::namedLayout(layout));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    auto rows = s.db().query(sql.text, sql.params);
    r->setDataSource(rows);
    return r;
}

}  // namespace

std::shared_ptr<report::Report> clientNetReport(const Session& s, const ClientNetReportRequest& r,
                                                const std::vector<report::PrinterInfo>& installed) {
    SqlText sql;
    // Trade date is part of the grouping: 10 bought on one day and 4 sold on the next give two
    // lines, net 10 and net -4, not one of 6.
    sql << QStringLiteral(
               "SELECT T.CLIENTCODE, P.PAR_NAME AS NAME, T.SYMBOL, "
               "SUM(CASE WHEN T.TRN_QTY < 0 THEN -T.TRN_QTY ELSE 0 END) AS SALEQTY, "
               "SUM(CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END) AS BUYQTY, SUM(T.TRN_QTY) AS NETQTY, "
               "T.TRADE_DATE FROM %1 T JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE")
               .arg(s.table(tables::COTRNMAST), s.table(tables::CUPARTYMST));
    sql.bind(QStringLiteral(" WHERE T.TRADE_DATE >= ?"), dateValue(r.from))
        .bind(QStringLiteral(" AND T.TRADE_DATE <= ?"), dateValue(r.to));
    commonConditions(s, r, false, sql);
    sql << QStringLiteral(" GROUP BY T.CLIENTCODE, P.PAR_NAME, T.SYMBOL, T.TRADE_DATE ORDER BY T.CLIENTCODE");
    // The choice changes the layout alone; the query is the same for both.
    auto report = filled(s, r.symbolWise ? QStringLiteral("SymbolWise") : QStringLiteral("ClientNet"), sql);
    report->setText(QStringLiteral("exchange"), QStringLiteral("Exchange: ") + r.exchange);
    report->setText(QStringLiteral("period"), QStringLiteral("Date From :%1   To   %2")
                                                  .arg(r.from.toString(QStringLiteral("dd-MM-yyyy")),
                                                       r.to.toString(QStringLiteral("dd-MM-yyyy"))));
    report::choosePrinter(*report, report::kDotMatrixPrinters, true, installed);
    return report;
}

std::shared_ptr<report::Report> openNetPositionReport(const Session& s, const ClientNetReportRequest& r) {
    SqlText sql;
    sql << QStringLiteral(
               "SELECT T.CLIENTCODE, P.PAR_NAME AS NAME, T.SYMBOL, T.EXPIRYDATE, SUM(T.TRN_QTY) AS NETQTY "
               "FROM %1 T JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE")
               .arg(s.table(tables::COTRNMAST), s.table(tables::CUPARTYMST));
    // The position is built from all trades up to and including `to`; `from` is not read. A
    // contract expiring on that very day still counts as open.
    sql.bind(QStringLiteral(" WHERE T.TRADE_DATE <= ?"), dateValue(r.to))
        .bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(r.to));
    commonConditions(s, r, true, sql);
    // Netting is per expiry, so 5 long in one expiry and 5 short in another remain two lines.
    sql << QStringLiteral(
        " GROUP BY T.CLIENTCODE, P.PAR_NAME, T.SYMBOL, T.EXPIRYDATE HAVING SUM(T.TRN_QTY) <> 0 ORDER BY T.CLIENTCODE");
    return filled(s, QStringLiteral("clntnetpos"), sql);
}

}  // namespace velto::reports::positions
