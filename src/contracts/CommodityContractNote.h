#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::contracts {

// The commodity contract notes of a trade date, laid out by the site's own
// report file "comcont.json" in its folder: one row per trade with its
// purchase and sale columns, the client's bills of the day on the trade's
// exchange summed (stax, nsetax) and that day's contract-note number there.
// A client without that day's bill or note number has no note.
struct CommodityNoteRequest {
    QDate day;
    QString client;  // empty: every client
};

inline constexpr char kCommodityNoteLayoutFile[] = "comcont.json";

// Whether the site's folder keeps the layout.
bool commodityNoteLayoutKept();

// The notes on the site's layout; throws report::ReportError when it is missing.
std::shared_ptr<report::Report> commodityNoteReport(const Session& s, const CommodityNoteRequest& request);

// "report.txt" of Export and Dos Print.
inline constexpr report::TextExport kCommodityNoteText{.linesPerPage = 60, .charactersPerInch = 12};

}  // namespace velto::contracts
