/*
 * Builds row sources and reports over the stock ledger CUSTOCKTRN. stockDetail and deliveryLedger
 * put together a statement with its parameters and hand both to rowsOf, whose source runs the
 * statement when rows are asked for; the two report functions set such a source on a named layout.
 * Values meet their field names by position, so a field list must keep the order of the leading
 * values followed by the SELECT columns.
 */
#include "StockReports.h"

#include "platform/db/DayNumber.h"
#include "platform/db/Dialect.h"

namespace velto::commodity {

namespace {

// The rows of `sql` as the report's source, read anew each time it opens:
// the `head` values every row begins with, then the statement's `columns`;
// `finish` completes each row read.
report::RowSource rowsOf(const Session& s, QStringList fields, QString sql, db::Params params, int columns,
                         QVariantList head = {}, std::function<void(QVariantList&)> finish = {}) {
    // The statement, parameters and leading values move into the closure, since the caller's
    // locals are gone when the rows are read. The session is held by reference and must outlive
    // the source and the report that uses it.
    return report::RowSource(std::move(fields),
                             [&s, sql = std::move(sql), params = std::move(params), columns, head = std::move(head),
                              finish = std::move(finish)](const report::RowSource::Sink& sink) {
                                 auto q = s.db().query(sql, params);
                                 while (q.next()) {
                                     QVariantList row;
                                     row.reserve(head.size() + columns);
                                     // Appends the leading values one by one, not as a nested
                                     // list: with four of them, the first SELECT column lands at
                                     // index 4.
                                     row << head;
                                     // Each value is read once: a server's driver converts it anew on every read.
                                     for (int i = 0; i < columns; ++i) {
                                         const QVariant value = q.value(i);
                                         // A null from a driver can still carry a type; an invalid
                                         // QVariant replaces it, so the sink gets one kind of
                                         // empty value.
                                         row << (value.isNull() ? QVariant() : value);
                                     }
                                     if (finish)
                                         finish(row);
                                     sink(row);
                                 }
                             });
}

}  // namespace

report::RowSource stockDetail(const Session& s, const StockDetailRequest& r) {
    const StockView view = r.shown();
    const bool byDay = view != StockView::Position;
    // Rows of the last day whatever their time.
    QString where = QStringLiteral("WDATE < ? AND EXCHANGE = ?");
    // No lower bound is set on WDATE: the sums run from the ledger's first row through onDate.
    db::Params params{r.onDate.addDays(1), r.exchange};
    if (!r.client.isEmpty()) {
        where += QStringLiteral(" AND CLIENTCODE = ?");
        // Parameters bind by position, so each one is added together with its condition.
        params.add(r.client);
    }
    if (view == StockView::SymbolWise) {
        where += QStringLiteral(" AND SYMBOL = ?");
        params.add(r.symbol);
    }
    const QString group = byDay ? QStringLiteral("SYMBOL, WDATE") : QStringLiteral("SYMBOL");
    // Compares the absolute sums: debits of -500 against credits of 500 are no difference. The
    // symbol-wise view ignores differenceOnly.
    const QString having = r.differenceOnly && view != StockView::SymbolWise
                               ? QStringLiteral(" HAVING ABS(COALESCE(SUM(CREDIT), 0)) <> ABS(COALESCE(SUM(DEBIT), 0))")
                               : QString();
    // ABS stands outside SUM, so opposite signs cancel within a group first: 100 and -40 give 60.
    // With debits of 1200 and credits of 1500 the last column is 300; it turns negative when
    // debits are larger. The position view selects NULL for the day, which keeps the columns at
    // seven.
    const QString sql =
        QStringLiteral(
            "SELECT SYMBOL, %1, ABS(SUM(COALESCE(DELVRD, 0))), ABS(SUM(COALESCE(RECVD, 0))), "
            "ABS(COALESCE(SUM(DEBIT), 0)), ABS(COALESCE(SUM(CREDIT), 0)), "
            "ABS(COALESCE(SUM(CREDIT), 0)) - ABS(COALESCE(SUM(DEBIT), 0)) FROM %2 WHERE %3 GROUP BY %4%5 "
            "ORDER BY %4")
            .arg(byDay ? QStringLiteral("WDATE") : QStringLiteral("NULL"), s.table(tables::CUSTOCKTRN), where, group,
                 having);
    const QStringList fields{QStringLiteral("SYMBOL"), QStringLiteral("WDATE"),  QStringLiteral("sale"),
                             QStringLiteral("buy"),    QStringLiteral("BUYVAL"), QStringLiteral("saleval"),
                             QStringLiteral("DIFF")};
    return rowsOf(s, fields, sql, params, static_cast<int>(fields.size()));
}

std::shared_ptr<report::Report> stockDetailReport(const Session& s, const StockDetailRequest& r) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("stock_pos")));
    report->setDataSource(stockDetail(s, r));
    report->setText(QStringLiteral("date"), r.onDate.toString(QStringLiteral("dd-MM-yyyy")));
    // The symbol-wise view leaves the layout's exchange text as it is.
    if (r.shown() != StockView::SymbolWise)
        report->setText(QStringLiteral("exchange"), r.exchange);
    return report;
}

report::RowSource deliveryLedger(const Session& s, const DeliveryLedgerRequest& r) {
    QString sql = QStringLiteral(
                      "SELECT T.CLIENTCODE, %4, 'DLEV:' || COALESCE(M.PAR_NAME, ''), T.SYMBOL, T.DEBIT, "
                      "T.CREDIT, T.RECVD, T.DELVRD FROM %1 T JOIN %2 M ON M.PAR_CODE = T.CLIENTCODE "
                      "JOIN %3 P ON P.EXCHANGE = T.EXCHANGE WHERE T.TRXTYPE IN ('DELV', 'Delv') AND T.EXCHANGE = ? "
                      "AND T.WDATE >= ? AND T.WDATE < ?")
                      .arg(s.table(tables::CUSTOCKTRN), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                           s.db().dialect().dayNumberSql(QStringLiteral("T.WDATE")));
    // The upper bound is the day after r.to and is itself excluded: with r.to 31 March, a row of
    // 31 March 18:00 is listed and one of 1 April 00:00 is not.
    db::Params params{r.exchange, r.from, r.to.addDays(1)};
    if (!r.symbol.isEmpty()) {
        sql += QStringLiteral(" AND T.SYMBOL = ?");
        params.add(r.symbol);
    }
    sql += QStringLiteral(" ORDER BY T.SYMBOL, T.CLIENTCODE, T.WDATE");
    // Counts the SELECT columns alone; with the four leading values they make up the twelve fields
    // below.
    constexpr int kRead = 8;
    const QStringList fields{QStringLiteral("COMPANY"), QStringLiteral("EXCHANGE"),   QStringLiteral("FDate"),
                             QStringLiteral("TDate"),   QStringLiteral("CLIENTCODE"), QStringLiteral("WDATE"),
                             QStringLiteral("narr"),    QStringLiteral("SYMBOL"),     QStringLiteral("DEBIT"),
                             QStringLiteral("CREDIT"),  QStringLiteral("RECVD"),      QStringLiteral("DELVRD")};
    // Every row carries the exchange's company, the exchange and the range,
    // as older reports read them; they are read once, not with each row.
    const QVariant company = s.db().scalar(
        QStringLiteral("SELECT COMPANY FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {r.exchange});
    // Found in the full field list, this is 5 and not 1: the completing function sees the row with
    // its leading values in place.
    const int day = int(fields.indexOf(QStringLiteral("WDATE")));
    // The company was read when this source was built and stays the same on later openings, while
    // the ledger rows are read anew.
    return rowsOf(s, fields, sql, params, kRead, {company, r.exchange, r.from, r.to}, [day](QVariantList& row) {
        // The day comes as its number (db::dayFromNumber).
        row[day] = db::dayFromNumber(row[day]);
    });
}

std::shared_ptr<report::Report> deliveryLedgerReport(const Session& s, const DeliveryLedgerRequest& r) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("DelvLedgerRP")));
    report->setUserPaperSize(2400, 3500);
    report->setDataSource(deliveryLedger(s, r));
    return report;
}

}  // namespace velto::commodity
