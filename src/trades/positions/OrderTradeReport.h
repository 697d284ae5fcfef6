#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

// "Order Trade Percentage(%)": a day's orders and trades per exchange user
// id and CTCL id from the day's summary, or how often a modification
// repeated its order's rate from the day's saved log.
namespace velto::trades {

enum class OrderReportVariant { Default, Query1, Query2 };

// The day's table the variant reads: CUORDTR_ for Query2, else CUORD_.
QString orderReportTable(const QDate& day, OrderReportVariant variant);

// The grid's five headings and the rows as the grid shows them.
struct OrderReport {
    QStringList headings;
    QList<QStringList> rows;
};

// The grid's five headings of a variant.
QStringList orderReportHeadings(OrderReportVariant variant);

// None when the day's table is not there ("Order File Not Imported").
// `threshold` above 0 keeps the Default and Query1 rows whose TRADEPER is at
// least it; Query2 ignores it. Rows by user id and CTCL id.
std::optional<OrderReport> orderTradeReport(const Session& s, const QDate& day, OrderReportVariant variant,
                                            double threshold);

// The grid as the screen shows it, headings first, printed as text.
inline constexpr const char* kOrderTradeLayout = "OrderTradePer";
inline constexpr report::TextExport kOrderTradeText{.linesPerPage = 60, .charactersPerInch = 12};
std::shared_ptr<report::Report> orderTradePrintout(const QList<QStringList>& rows);

}  // namespace velto::trades
