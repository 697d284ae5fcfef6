#pragma once

#include "NetPositionQuery.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::reports::netposition {

// Text files and the print file: 60 lines a page at 15 characters an inch.
inline constexpr report::TextExport kNetPositionText{.linesPerPage = 60, .charactersPerInch = 15};

// The printers the statement goes to when one is installed.
inline const QStringList kNetPositionPrinters{
    QStringLiteral("EPSON LQ-2090 ESC/P2"), QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"),
    QStringLiteral("Epson LQ-2070 ESC/P 2"), QStringLiteral("Hewlett-Packard HP-GL/2 Plotter"),
    QStringLiteral("Epson LQ-1070 ESC/P 2")};

// The statement's rows under the query's column names and FDATE, TDATE and
// ClosDate, read anew each time they are opened.
report::RowSource netPositionData(const Session& session, const NetPositionSelection& selection);
// The same for a query already built (the per-code outputs share one).
report::RowSource netPositionRows(const Session& session, const NetPositionQuery& query);

// Where the layout comes from: the site's own "comnetpos.json" (or
// "comnetpos_id.json" when split per dealer) in the application folder, else
// the built-in one, grouped by exchange for some firms.
struct NetPositionLayout {
    report::Layout layout;
    bool site = false;
    NetPositionQuery::Order order = NetPositionQuery::Order::Client;
};
NetPositionLayout netPositionLayout(const Session& session, bool userIdWise);

// The statement laid out and ready to show, print or export, on the last
// listed printer installed (none for the firms that print on their own),
// its bands following the selection's switches.
std::shared_ptr<report::Report> netPositionReport(const Session& session, const NetPositionSelection& selection,
                                                  const std::vector<report::PrinterInfo>& installed = {});

// A report of `layout` over `rows`, its headings and switches set from the
// selection; the printer is the caller's.
std::shared_ptr<report::Report> layoutReport(const Session& session, const NetPositionSelection& selection,
                                             const NetPositionLayout& layout, report::RowSource rows);

}  // namespace velto::reports::netposition
