#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::margin::span {

// The stored margins of a day, one row per client or per client and symbol.
// Clients outside the client master are not shown.
enum class SpanMarginRows { Clientwise, Symbolwise };

inline constexpr const char* kSpanMarginLayout = "SpanMarginRP";
inline constexpr report::TextExport kSpanMarginText{.linesPerPage = 60, .charactersPerInch = 14};

// The grid's rows: CLIENTCD, PAR_NAME, SYMBOL, SPAN, MTMVALUE, TOTALMARGIN,
// the premium counted in SPAN and in the total. Client-wise, a SPAN that
// sums below nought over the client's symbols counts as none.
report::ReportData spanMarginGrid(const Session& s, const QDate& day, SpanMarginRows rows);

// The report's rows: TDATE, CODE, NAME, SYMBOL, SPANMARGIN, EXPOMARGIN,
// TOTALMARGIN, without the premium.
report::ReportData spanMarginReportData(const Session& s, const QDate& day, SpanMarginRows rows);

// "Client Symbolwise Margin" laid out on those rows, on the last installed
// dot-matrix printer or plotter, with the wide stationery there.
std::shared_ptr<report::Report> spanMarginReport(const Session& s, const QDate& day, SpanMarginRows rows,
                                                 const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::margin::span
