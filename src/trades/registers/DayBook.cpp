/*
 * Supplies the day book of one exchange and one day. dayBookRows only prepares the query; it runs
 * when the report pulls its rows, and dayBookReport puts those rows under a company name and
 * heading. The session is held by reference until then, so it must outlive the report.
 */
#include "DayBook.h"
#include "common/ContractMultiplier.h"

namespace velto::trades {

report::RowSource dayBookRows(const Session& s, const DayBookRequest& r) {
    // The sign of the quantity picks the columns: -2000 at 60.5 with a multiplier of 1 shows no
    // purchase, a sale quantity of 2000 and a sale value of 121000. Trades whose client is not in
    // the party master drop out through the join.
    QString sql = QStringLiteral(
                      "SELECT t.TRADE_DATE, t.EXCHANGE, t.CLIENTCODE, p.PAR_NAME, t.SECURITYNAME, "
                      "CASE WHEN t.TRN_QTY > 0 THEN t.TRN_QTY ELSE 0 END, "
                      "CASE WHEN t.TRN_QTY > 0 THEN t.TRN_QTY * t.TRADEPRICE * %3 ELSE 0 END, "
                      "t.TRADEPRICE, %3, t.TRN_BROK, "
                      "CASE WHEN t.TRN_QTY < 0 THEN -t.TRN_QTY ELSE 0 END, "
                      "CASE WHEN t.TRN_QTY < 0 THEN -t.TRN_QTY * t.TRADEPRICE * %3 ELSE 0 END, "
                      "t.TRADESTATUS, t.NETPRICE FROM %1 t JOIN %2 p ON p.PAR_CODE = t.CLIENTCODE "
                      "WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? AND t.TRADESTATUS <> 'CL'")
                      .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST),
                           multiplierSql(QStringLiteral("t.MULTIPLIER")));
    // Parameters are matched by position, so the contract's condition and its value are added
    // together, after the day and the exchange.
    db::Params params{r.day, r.exchange};
    if (!r.broughtAndCarriedForward)
        sql += QStringLiteral(" AND t.TRADESTATUS NOT IN ('BF', 'CF')");
    if (!r.contract.isEmpty()) {
        sql += QStringLiteral(" AND t.SECURITYNAME = ?");
        params.add(r.contract);
    }
    // Serial numbers repeat where two imports of a day numbered alike: the
    // booking order then decides. Unnumbered trades come last, as on Oracle.
    sql += QStringLiteral(" ORDER BY CASE WHEN t.TRN_SLNO IS NULL THEN 1 ELSE 0 END, t.TRN_SLNO, t.ROW_ID");
    using Kind = db::FieldKind;
    // The column names, the field kinds and the 14 values copied per row follow the order of the
    // SELECT; a column added to one must be added to all.
    return report::RowSource(
        {"trade_date", "exchange", "clientcode", "par_name", "securityname", "BuyQty", "BuyValue", "Mktrate",
         "multiplier", "trn_brok", "SaleQty", "SaleValue", "tradestatus", "netprice"},
        [&s, sql, params, valid = r.day.isValid()](const report::RowSource::Sink& sink) {
            // An invalid day gives an empty book without asking the database.
            if (!valid)
                return;
            auto q = s.db().query(sql, params);
            QVariantList row;
            while (q.next()) {
                row.clear();
                for (int c = 0; c < 14; ++c)
                    row.append(q.rawValue(c));
                sink(row);
            }
        },
        {Kind::Date, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Number, Kind::Number, Kind::Number,
         Kind::Number, Kind::Number, Kind::Number, Kind::Number, Kind::Text, Kind::Number});
}

std::shared_ptr<report::Report> dayBookReport(const Session& s, const DayBookRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kDayBookLayout)));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("heading"), QStringLiteral("Day Book of ") + request.exchange + QStringLiteral(" for ") +
                                              request.day.toString(QStringLiteral("dd-MM-yyyy")));
    r->setDataSource(dayBookRows(s, request));
    return r;
}

}  // namespace velto::trades
