#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <memory>

// The position report of a day: the day's position rows of one exchange
// valued at the file's settlement price and the contract's multiplier and
// lot, per symbol and expiry, or with "MTM Summary" per client too.
namespace velto::trades {

struct PositionReportRequest {
    QString exchange;
    QDate date;
    bool mtmSummary = false;
};

inline constexpr const char* kPositionReportLayout = "PS03RP";
// Printed on the dot-matrix printers at 15 characters an inch, 60 lines a page.
inline constexpr report::TextExport kPositionReportText{.linesPerPage = 60, .charactersPerInch = 15};

// FDATE, SYMBOL, EXPIRY_DATE, QTY (net open contracts), VALUE, MTM and CODE
// (the client; empty, with MTM 0, without "MTM Summary"). Rows whose contract
// the master lacks drop out; without "MTM Summary" a pair netting to nothing
// is left out. Streamed in the report's order.
report::RowSource positionReportRows(const Session& s, const PositionReportRequest& request);

// The report laid out on its rows, the company, exchange and date in its
// heading: what the screen views and prints.
std::shared_ptr<report::Report> positionReport(const Session& s, const PositionReportRequest& request);

}  // namespace velto::trades
