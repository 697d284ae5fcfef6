/*
 * Connects the payment control query to the report layouts: the query is prepared at once, while
 * its rows are read only when the row source is opened. The report is then a named layout with
 * that source attached.
 */
#include "PaymentReport.h"

#include <QLocale>

namespace velto::reports::paycontrol {

// The work tables are refreshed during this call, not when the rows are read. The source keeps its
// own copy of the query but only a reference to the session, which must therefore outlive it.
report::RowSource paymentControlRows(const Session& s, const PaymentControlRequest& request) {
    const PaymentControlQuery q = PaymentControl::query(s, request);
    std::vector<db::FieldKind> kinds(q.columns.size(), db::FieldKind::Number);
    // The first four columns are branch, group, code and name; all after them are amounts.
    std::fill_n(kinds.begin(), 4, db::FieldKind::Text);
    const int columns = int(q.columns.size());
    return report::RowSource(
        q.columns,
        [&s, q, columns](const report::RowSource::Sink& sink) {
            auto rows = s.db().query(q.sql, q.params);
            while (rows.next()) {
                QVariantList row;
                // Nulls are passed on as invalid variants, so that a reader can still tell a
                // missing figure from 0.
                for (int i = 0; i < columns; ++i)
                    row << (rows.isNull(i) ? QVariant() : rows.value(i));
                sink(row);
            }
        },
        kinds);
}

QString paymentControlDates(const PaymentControlRequest& request) {
    // The C locale keeps the month names English whatever the workstation's language.
    const QLocale english = QLocale::c();
    const QString form = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("Report Date: %1  Financial Date: %2")
        .arg(english.toString(request.tradeDate, form), english.toString(request.financialDate, form));
}

std::shared_ptr<report::Report> paymentControlReport(const Session& s, const PaymentControlRequest& request,
                                                     PaymentLayout layout) {
    const bool standard = request.kind == PaymentControlKind::Standard;
    const QString name = !standard                          ? QStringLiteral("PCR_JUV")
                         : layout == PaymentLayout::Default ? QStringLiteral("PCR")
                                                            : QStringLiteral("PCR_NAR_JUV");
    auto r = std::make_shared<report::Report>(report::namedLayout(name));
    if (standard)
        r->setText(QStringLiteral("dtrange"), paymentControlDates(request));
    r->setDataSource(paymentControlRows(s, request));
    return r;
}

}  // namespace velto::reports::paycontrol
