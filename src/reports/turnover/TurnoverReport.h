#pragma once

#include "TurnoverQuery.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::reports::turnover {

// "report.txt" of Export and Dos Print: 60 lines a page at 15 characters an inch.
inline constexpr report::TextExport kTurnoverText{.linesPerPage = 60, .charactersPerInch = 15};

struct TurnoverReportRequest {
    TurnoverSelection selection;
    QString reportType;  // as the window lists it; empty counts as "None"
};

// The statement the report shows: the grid's own, custodial trades
// included, and none where the grid shows none.
std::optional<TurnoverKind> reportKind(const TurnoverReportRequest& request);

// The statement's rows under the layout's fields (the period and exchange
// first), read anew each time they are opened; no rows where the request
// has no statement.
report::RowSource turnoverData(const Session& session, const TurnoverReportRequest& request);

// The statement laid out on "TurnBrokCo1Rpt", or "TurnBrokCo1Rpt_NEW" for
// the client-wise kinds, on the last known dot-matrix printer installed;
// null where the request has no statement.
std::shared_ptr<report::Report> turnoverReport(const Session& session, const TurnoverReportRequest& request,
                                               const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::turnover
