/*
 * Builds the headings and rows of the order-trade grid and turns such a grid into a printable
 * report. The variant decides which day table is read; the query first checks that this table
 * exists, then either counts repeated modification rates or lists the day's summary, cut by an
 * optional threshold. Cells leave the query already formatted as text, five to a row in the order
 * of the headings, so the printout copies them unchanged.
 */
#include "OrderTradeReport.h"

#include "OrderFileImport.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::trades {

namespace {

QString percent(double value) { return QString::number(value, 'f', 2); }

}  // namespace

QString orderReportTable(const QDate& day, OrderReportVariant variant) {
    return variant == OrderReportVariant::Query2 ? savedOrderTable(day) : orderSummaryTable(day);
}

QStringList orderReportHeadings(OrderReportVariant variant) {
    switch (variant) {
    case OrderReportVariant::Query1:
        return {QStringLiteral("CTCL"), QStringLiteral("User ID"), QStringLiteral("No Of Orders"),
                QStringLiteral("No Of Trades"), QStringLiteral("Trade Per %")};
    case OrderReportVariant::Query2:
        // The fifth heading is empty, but the list still has five entries so that headings and
        // cells stay aligned.
        return {QStringLiteral("User ID"), QStringLiteral("Order CTCL"), QStringLiteral("DUP_Y"),
                QStringLiteral("DUP_N"), QString()};
    case OrderReportVariant::Default:
        break;
    }
    return {QStringLiteral("User ID"), QStringLiteral("No Of Orders"), QStringLiteral("No Of Trades"),
            QStringLiteral("Trade Per %"), QStringLiteral("No Of CTCL")};
}

std::optional<OrderReport> orderTradeReport(const Session& s, const QDate& day, OrderReportVariant variant,
                                            double threshold) {
    db::Connection& c = s.db();
    const QString name = orderReportTable(day, variant);
    if (!c.dialect().tableExists(c, s.user, name))
        return std::nullopt;
    const QString table = db::qualified(s.user, name);
    OrderReport report{orderReportHeadings(variant), {}};
    // The inner WHERE runs before LAG, so only OMOD rows are compared with each other. A first
    // modification gets a null DIFF, which fails DIFF = 0 and counts under DUP_N: rates 100, 100,
    // 105 give null, 0, 5, so DUP_Y is 1 and DUP_N is 2.
    if (variant == OrderReportVariant::Query2) {
        // A modification repeats, or not, a rate of its own order: each
        // order's first modification has no earlier rate to repeat. Older
        // versions compared it with the order read before it.
        db::Query q =
            c.query(QStringLiteral("SELECT USRID, CTCL, SUM(CASE WHEN DIFF = 0 THEN 1 ELSE 0 END), "
                                   "SUM(CASE WHEN DIFF = 0 THEN 0 ELSE 1 END) FROM (SELECT USRID, CTCL, LIMIT_RT - "
                                   "LAG(LIMIT_RT) OVER (PARTITION BY ORDNO ORDER BY ROW_ID) AS DIFF FROM %1 "
                                   "WHERE ACTIVE_TYPE = ?) m GROUP BY USRID, CTCL ORDER BY USRID, COALESCE(CTCL, ' ')")
                        .arg(table),
                    {QStringLiteral("OMOD")});
        while (q.next())
            report.rows << QStringList{q.text(0), q.text(1), QString::number(q.integer(2)),
                                       QString::number(q.integer(3)), QStringLiteral("0.00")};
        return report;
    }
    const bool query1 = variant == OrderReportVariant::Query1;
    QString sql = QStringLiteral("SELECT USERID, CTCL, ORDNO, TRDNO, TRADEPER FROM %1").arg(table);
    db::Params params;
    // A threshold of 0 or less adds no condition and so keeps rows with a null TRADEPER; a
    // positive one drops them, since null does not satisfy >=.
    if (threshold > 0) {
        sql += QStringLiteral(" WHERE TRADEPER >= ?");
        params.add(threshold);
    }
    db::Query q = c.query(sql + QStringLiteral(" ORDER BY USERID, COALESCE(CTCL, ' ')"), params);
    while (q.next()) {
        const QString user = q.text(0), ctcl = q.text(1), orders = QString::number(q.integer(2)),
                      trades = QString::number(q.integer(3)), per = percent(q.number(4));
        // The cell order must follow orderReportHeadings: Query1 puts CTCL first, Default puts it
        // last.
        report.rows << (query1 ? QStringList{ctcl, user, orders, trades, per}
                               : QStringList{user, orders, trades, per, ctcl});
    }
    return report;
}

std::shared_ptr<report::Report> orderTradePrintout(const QList<QStringList>& rows) {
    report::ReportData data;
    data.fields = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4"),
                   QStringLiteral("C5")};
    data.kinds = std::vector<db::FieldKind>(5, db::FieldKind::Text);
    for (const QStringList& row : rows) {
        QVariantList values;
        // QList::value gives an empty string past a row's end, so a short row prints blanks, and
        // cells after the fifth are left out.
        for (int i = 0; i < 5; ++i)
            values << row.value(i);
        data.rows.push_back(values);
    }
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kOrderTradeLayout)));
    r->setDataSource(std::move(data));
    return r;
}

}  // namespace velto::trades
