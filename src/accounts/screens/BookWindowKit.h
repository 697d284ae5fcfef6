#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <memory>

class QDateEdit;

namespace velto::report {
class ReportViewer;
}

namespace velto::accounts {

// The pickers of a book window: today, then the financial year of
// `exchange` where its parameter row gives its days.
void setFinancialYear(const Session& s, const QString& exchange, QDateEdit* from, QDateEdit* to);

// Shows `report` in the window's own viewer and hands it back, for a print
// or an export of what is shown.
std::shared_ptr<report::Report> showInViewer(report::ReportViewer* viewer, std::shared_ptr<report::Report> report);

}  // namespace velto::accounts
