#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"
#include "platform/reports/RowSource.h"

#include <memory>

namespace velto::margin {

enum class StockValueLayout {
    ClientScrip,   // "Client/Scrip ": the layout stkval
    ScripSummary,  // "Scrip Summarized": the layout stkval_scrpsm
};

// The window as the user filled it; the dates as typed, which the lines
// carry as they are.
struct StockValuationRequest {
    bool asOn = false;        // "As On": movements up to the first date
    QString fromDate;         // "Date From" or "As On Date"
    QString toDate;           // the range's last day
    QString closingRateDate;  // "Clos Rate Date"
    QString exchange;         // blank: the movements tied to no exchange
    QString fromClient, toClient;
    StockValueLayout layout = StockValueLayout::ClientScrip;
    bool includeCapitalSecurities = false;  // prices from the NSE sister database
    QString nseSettlement, bseSettlement;
    QString compPrefix;
};

// The clients' deposited securities, netted over the date window, priced
// and valued after haircut in one statement over one price source: the
// day's RATEFILE for "TIZ*" firms; the NSE sister database's settlement
// rates where asked; otherwise the collateral prices (of the closing-rate
// day alone for "KWO*" firms). Illiquid scrips are valued at nothing; a
// scrip without a price has none; nothing is rounded. Throws DbError, and
// ReportError for a date that is no date.
report::RowSource stockValuationRows(const Session& s, const StockValuationRequest& request);
std::shared_ptr<report::Report> stockValuationReport(const Session& s, const StockValuationRequest& request);

}  // namespace velto::margin
