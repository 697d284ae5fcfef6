/*
 * Sums a day's stored margin rows in SQL, for the grid and for the printed report. Both build a
 * column list from the same sum expressions, wrap it in the same grouped statement and run it with
 * the day as the bound value, so they differ in their columns and in whether the premium is
 * counted.
 */
#include "SpanMarginShow.h"

#include "platform/db/Dialect.h"

namespace velto::margin::span {

namespace {

report::ReportData read(const Session& s, const QString& sql, const db::Params& params) {
    report::ReportData data;
    db::Query q = s.db().query(sql, params);
    // The column aliases of the statement become the field names, filled in even when no row comes
    // back.
    for (int c = 0; c < q.columnCount(); ++c)
        data.fields << q.columnName(c);
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < q.columnCount(); ++c)
            row << q.value(c);
        data.rows.push_back(std::move(row));
    }
    return data;
}

struct Sums {
    QString span, exposure, premium;
};

Sums sumsOf(const Session& s, SpanMarginRows rows) {
    const db::Dialect& d = s.db().dialect();
    // The floor is on the client's sum, not on each symbol: 500 and -200 give 300, while 200 and
    // -500 give 0. Symbol by symbol, a negative SPAN stays as it is.
    const QString span = rows == SpanMarginRows::Clientwise
                             ? QStringLiteral("CASE WHEN SUM(s.SPAN) < 0 THEN 0 ELSE SUM(s.SPAN) END")
                             : QStringLiteral("SUM(s.SPAN)");
    // Each sum is rounded before the callers add them, so a total agrees with its rounded parts.
    // COALESCE keeps a premium that is null throughout from turning SPAN and the total null.
    return {d.roundSql(span, 2), d.roundSql(QStringLiteral("SUM(s.MTMVALUE)"), 2),
            d.roundSql(QStringLiteral("SUM(COALESCE(s.PREM_MARGIN, 0))"), 2)};
}

// `columns` over the day's rows per client (and symbol); `byDay` groups by
// the day too, for the report's date column.
QString grouped(const Session& s, SpanMarginRows rows, const QString& columns, bool byDay = false) {
    // Brings its own leading comma, as it ends both the GROUP BY and the ORDER BY, and is empty
    // client-wise.
    const QString symbol = rows == SpanMarginRows::Symbolwise ? QStringLiteral(", s.SYMBOL") : QString();
    return QStringLiteral(
               "SELECT %1 FROM %2 s JOIN %3 m ON m.PAR_CODE = s.CLIENTCD WHERE s.WDATE = ? "
               "GROUP BY %4s.CLIENTCD, m.PAR_NAME%5 ORDER BY s.CLIENTCD%5")
        .arg(columns, s.table(tables::SYMBOLMARGIN), s.table(tables::CUPARTYMST),
             byDay ? QStringLiteral("s.WDATE, ") : QString(), symbol);
}

QString symbolColumn(SpanMarginRows rows) {
    // The NULL keeps the SYMBOL column in client-wise rows, so both kinds have the same fields.
    return rows == SpanMarginRows::Symbolwise ? QStringLiteral("s.SYMBOL") : QStringLiteral("NULL");
}

}  // namespace

report::ReportData spanMarginGrid(const Session& s, const QDate& day, SpanMarginRows rows) {
    const Sums m = sumsOf(s, rows);
    // A span of 300, an exposure of 20 and a premium of 50 show as SPAN 350 and TOTALMARGIN 370.
    const QString columns = QStringLiteral(
                                "s.CLIENTCD AS CLIENTCD, m.PAR_NAME AS PAR_NAME, %1 AS SYMBOL, %2 + %4 AS SPAN, "
                                "%3 AS MTMVALUE, %2 + %3 + %4 AS TOTALMARGIN")
                                .arg(symbolColumn(rows), m.span, m.exposure, m.premium);
    return read(s, grouped(s, rows, columns), {day});
}

report::ReportData spanMarginReportData(const Session& s, const QDate& day, SpanMarginRows rows) {
    const Sums m = sumsOf(s, rows);
    const QString columns = QStringLiteral(
                                "s.WDATE AS TDATE, s.CLIENTCD AS CODE, m.PAR_NAME AS NAME, %1 AS SYMBOL, "
                                "%2 AS SPANMARGIN, %3 AS EXPOMARGIN, %2 + %3 AS TOTALMARGIN")
                                .arg(symbolColumn(rows), m.span, m.exposure);
    // WDATE is selected bare here, so it must be grouped by; the WHERE holds it to one day, so no
    // row is split.
    return read(s, grouped(s, rows, columns, true), {day});
}

std::shared_ptr<report::Report> spanMarginReport(const Session& s, const QDate& day, SpanMarginRows rows,
                                                 const std::vector<report::PrinterInfo>& installed) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kSpanMarginLayout)));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    // Without a chosen printer the layout's own paper size stands.
    if (!report::choosePrinter(*r, report::kDotMatrixAndPlotterPrinters, false, installed).isEmpty())
        r->setUserPaperSize(3500, 3300);
    r->setDataSource(spanMarginReportData(s, day, rows));
    return r;
}

}  // namespace velto::margin::span
