#pragma once

#include "MarginStatementData.h"
#include "platform/reports/Report.h"

#include <memory>

// The margin statement laid out: one of five layouts on the rows of the
// request, as the margin screen views, prints and exports it.
namespace velto::margin {

// "Report1" and "Report3" (one list, two layouts) and "Report2" print on
// the dot-matrix printers at 15 characters an inch (MCX-SX's "Report1" and
// "Report3" at 12); "Daily Margin" is the client's statement, 12 characters
// an inch when printed as text.
inline constexpr report::TextExport kStatementListText{.linesPerPage = 60, .charactersPerInch = 15};
inline constexpr report::TextExport kDailyMarginText{.linesPerPage = 60, .charactersPerInch = 12};
report::TextExport statementText(const MarginStatementRequest& request);

// MG13Rep, MG13Rep1, MG13Rep_3; "Daily Margin" the exchange's layout with
// the securities (Mg13_New_Nse, mg13_new) or without (mg13, mg13_MCX).
QString statementLayoutName(const MarginStatementRequest& request);

// The printers the lists go to when one is installed: the last installed
// of them wins.
const QStringList& statementPrinters();

struct PreparedStatement {
    std::shared_ptr<report::Report> report;
    QString printer;  // the dot-matrix printer chosen; empty: the program's current one
};

// The statement of the request on its layout, the company named in its
// heading. The lists go to the last of `installed` that is one of
// statementPrinters() and on the 2400 x 3500 stationery; "Daily Margin"
// keeps its layout's paper, and its printer unless the request puts it on
// the lists' printers. Throws StatementRefused or
// report::ReportError.
PreparedStatement prepareMarginStatement(const Session& s, const MarginStatementRequest& request,
                                         const std::vector<report::PrinterInfo>& installed);

// One client's "Daily Margin" statement on rows already read.
std::shared_ptr<report::Report> dailyMarginStatement(const Session& s, const MarginStatementRequest& request,
                                                     report::RowSource rows);

}  // namespace velto::margin
