#pragma once

#include "NetPositionII.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::reports::positions {

// "report.txt" and the print file: 60 lines a page at 12 characters an inch.
inline constexpr report::TextExport kNetPositionIIText{.linesPerPage = 60, .charactersPerInch = 12};

// The report of the request's mode ("COMNETPOSNEW" as on a day,
// "conetposdtnew" over a range) on the last of the wide dot-matrix printers
// installed, with its stationery.
std::shared_ptr<report::Report> netPositionIIReport(const Session& session, const NetPositionIIRequest& request,
                                                    const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::positions
