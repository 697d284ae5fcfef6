/*
 * Holds two steps the book windows share: dating the pickers and putting a report on show before
 * it is printed or exported.
 */
#include "BookWindowKit.h"

#include "platform/reports/ReportViewer.h"

#include <QDateEdit>

namespace velto::accounts {

void setFinancialYear(const Session& s, const QString& exchange, QDateEdit* from, QDateEdit* to) {
    from->setDate(QDate::currentDate());
    to->setDate(QDate::currentDate());
    const auto year = s.db().queryRow(
        QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
        {exchange});
    if (!year)
        return;
    // Either end may be null by itself: a row with just FINYRTO leaves `from` at today.
    if (!year->isNull(0))
        from->setDate(year->date(0));
    if (!year->isNull(1))
        to->setDate(year->date(1));
}

std::shared_ptr<report::Report> showInViewer(report::ReportViewer* viewer, std::shared_ptr<report::Report> report) {
    viewer->setReportSource(report);
    viewer->ViewReport();
    return report;
}

}  // namespace velto::accounts
