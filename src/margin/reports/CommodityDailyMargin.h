#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

// "Daily Margin Report(Commodity)": every client's margin of a day on NCDEX
// (beside his margin of the previous margin day) or MCX, from the open
// positions, the closing prices and the exchange's margin percentages.
namespace velto::margin {

struct CommodityDailyMarginRequest {
    QString exchange;  // "NCDEX" or "MCX"
    QDate day;
    QDate previousDay;             // invalid: the report day alone (NCDEX), the day's trades alone (MCX)
    QString clientFrom, clientTo;  // empty from: every client
};

inline constexpr const char* kCommodityDailyMarginLayout = "codailymargin";
inline constexpr report::TextExport kCommodityDailyMarginText{.linesPerPage = 60, .charactersPerInch = 12};

// The latest COMARGIN day of the exchange before `day`; invalid when none.
QDate previousCommodityMarginDay(const Session& s, const QString& exchange, const QDate& day);

// The report's rows (EXCH, MDATE, CODE, PAR_NAME, EXPOSURE, TOTMARGIN, SPAN,
// EXPOMGN, PRE_EXP, ADDMGN_LONG, ADDMGN_SHORT, FLAG), one statement for the
// report: trades netted into positions before prices and percentages join,
// every table read of the report's exchange alone. Older versions joined
// NCDEX's daily margins of every exchange, listing a client with MCX margins
// twice, and priced MCX positions at any exchange's closing price. NCDEX:
// by code, the report day's row before the previous day's; MCX: by code.
// Empty for another exchange.
report::ReportData commodityDailyMargin(const Session& s, const CommodityDailyMarginRequest& r);

// The layout filled with the rows.
std::shared_ptr<report::Report> commodityDailyMarginReport(const Session& s, const CommodityDailyMarginRequest& r);

}  // namespace velto::margin
