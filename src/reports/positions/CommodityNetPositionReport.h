#pragma once

#include "ClientReportMail.h"
#include "CommodityNetPosition.h"
#include "platform/reports/Report.h"

#include <memory>
#include <optional>
#include <vector>

namespace velto::reports::positions {

// "report.txt": 60 lines a page at 15 characters an inch, the form
// "COMNETPOS" is laid out for (the currency net position prints it so), where
// a commodity's rates and days fit their columns.
inline constexpr report::TextExport kCommodityNetPositionText{.linesPerPage = 60, .charactersPerInch = 15};

// The rows the request's layout reads: the position's own columns, and for
// "COMNETPOS", which the currency net position shares, its charge and
// balance fields at their neutral values.
report::RowSource commodityNetPositionRows(const Session& session, const CommodityNetPositionRequest& request);

// The report of the request's dates ("COMNETPOS", or "CoNetPosDT" with the
// ledger's charges) over `rows` (the request's own when none are given), on
// the last of the wide dot-matrix printers or the plotter installed, whose
// paper then lies the other way (3500 by 2400).
std::shared_ptr<report::Report> commodityNetPositionReport(const Session& session,
                                                           const CommodityNetPositionRequest& request,
                                                           const std::vector<report::PrinterInfo>& installed = {},
                                                           std::optional<report::RowSource> rows = std::nullopt);

// The mail run: each client with trades in the selection (its exchange,
// dates, statuses, expiry, branch, contract and client range) who takes
// mail gets his own report as "NetPos_<code>.txt", under the subject "Net
// Position Report - <code>". One statement lists the recipients and one
// reads every report's rows, ordered by client. Clients an earlier run of
// the exchange and dates mailed are not mailed again; those it stopped while mailing, only if `again` answers Yes.
ClientMailResult mailCommodityNetPositions(const Session& session, const CommodityNetPositionRequest& request,
                                           const MailAgain& again = {});

}  // namespace velto::reports::positions
