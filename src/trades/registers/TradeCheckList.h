#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

// The trade check list: one exchange's trades over a range of days, as a
// grid, as a plain report and as a report with each trade's contract note.
namespace velto::trades {

enum class TradeCheckOrder { DateClient, ClientDate, DateTradeNo };

// What the check list is asked for; an empty text is not given.
struct TradeCheckRequest {
    QString exchange;
    QDate from, to;
    bool shortCodes = false;  // "Actual/Short" at "SHORT"
    QString client;           // the trade's own client code
    QString userId;
    std::optional<double> minimumValue;  // "Value>=", against the signed value
    bool ownTrades = false;              // "Include CM Trades"
    TradeCheckOrder order = TradeCheckOrder::DateClient;
};

// The three sets of one selection: the grid's, the plain report's and the
// contract-note report's, which only trades with a note of their client,
// day and exchange reach.
enum class TradeCheckSet { Grid, Plain, ContractNotes };

// The set's fields, in order, as the layouts and the grid name them.
QStringList tradeCheckFields(TradeCheckSet set);

// The set's rows, read anew at each opening in the request's order.
report::RowSource tradeCheckRows(const Session& s, const TradeCheckRequest& request, TradeCheckSet set);

// The report layouts, built into the program, and their text printing.
inline constexpr const char* kTradeCheckLayout = "TrdChk";
inline constexpr const char* kTradeCheckNotesLayout = "TrdChk_new";
inline constexpr report::TextExport kTradeCheckText{.linesPerPage = 60, .charactersPerInch = 12};

// The report of the plain set (`contractNotes` false) or of the
// contract-note set, its heading naming the company and the period.
std::shared_ptr<report::Report> tradeCheckReport(const Session& s, const TradeCheckRequest& request,
                                                 bool contractNotes);

// "Date From - 16-Dec-2026 To 17-Dec-2026": the period the grid and the
// reports head their pages with.
QString tradeCheckPeriod(const TradeCheckRequest& request);

// The grid's rows as the grid shows them: dates "dd-mm-yyyy", prices to four
// decimals, values and brokerage to two, the rest as stored.
void tradeCheckGridRows(const Session& s, const TradeCheckRequest& request,
                        const std::function<void(const QStringList&)>& row);

}  // namespace velto::trades
