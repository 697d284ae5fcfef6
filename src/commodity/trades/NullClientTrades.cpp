/*
 * Finds a day's trades that have no client code and sets them into a printable report. The query
 * runs when the row source is called with a sink, not when it is built; the session is held by
 * reference and must outlive the report.
 */
#include "NullClientTrades.h"

namespace velto::commodity {

report::RowSource nullClientTrades(const Session& s, const QString& exchange, const QDate& date) {
    const QString sql =
        QStringLiteral(
            "SELECT USERID, ORGCLIENTID, TRADENO, SECURITYNAME, TRN_QTY, TRADEPRICE, TRADE_TIME FROM %1 "
            "WHERE CLIENTCODE IS NULL AND EXCHANGE = ? AND TRADE_DATE = ? ORDER BY TRADENO, TRN_SLNO")
            .arg(s.table(tables::COTRNMAST));
    using Kind = db::FieldKind;
    // The names, the SELECT list, the kinds and the loop's count of 7 run in parallel by position;
    // a new column has to be added to all four.
    return report::RowSource(
        {"USERID", "ORGCLIENTID", "TRADENO", "SECURITYNAME", "TRN_QTY", "TRADEPRICE", "TRADE_TIME"},
        [&s, sql, params = db::Params{exchange, date}](const report::RowSource::Sink& sink) {
            db::Query q = s.db().query(sql, params);
            while (q.next()) {
                QVariantList row;
                // A database null is passed on as an invalid QVariant, so the report gets an empty
                // value instead of a typed null.
                for (int i = 0; i < 7; ++i)
                    row << (q.isNull(i) ? QVariant() : q.value(i));
                sink(row);
            }
        },
        {Kind::Text, Kind::Text, Kind::Number, Kind::Text, Kind::Number, Kind::Number, Kind::Text});
}

std::shared_ptr<report::Report> nullClientReport(const Session& s, const QString& exchange, const QDate& date,
                                                 const std::vector<report::PrinterInfo>& installed) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("rptnullclient")));
    report->setText(QStringLiteral("date"), date.toString(QStringLiteral("dd-MMM-yyyy")));
    report->setText(QStringLiteral("exchange"), exchange);
    report::choosePrinter(*report, report::kDotMatrixPrinters, true, installed);
    report->setDataSource(nullClientTrades(s, exchange, date));
    return report;
}

}  // namespace velto::commodity
