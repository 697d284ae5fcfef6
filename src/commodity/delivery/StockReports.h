#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"
#include "platform/reports/RowSource.h"

#include <QDate>
#include <memory>

namespace velto::commodity {

// What the stock detail shows of the stock ledger.
enum class StockView {
    Position,    // per symbol
    Mismatch,    // per day and symbol
    SymbolWise,  // per day, of one symbol
};

struct StockDetailRequest {
    QString exchange;
    QDate onDate;    // the rows dated on or before it
    QString client;  // empty: every client
    QString symbol;  // given: the symbol-wise view, whatever `view` says
    StockView view = StockView::Position;
    bool differenceOnly = false;  // "Print Difference Only": the position and mismatch views

    StockView shown() const { return symbol.isEmpty() ? view : StockView::SymbolWise; }
};

// SYMBOL, WDATE (none in the position view), then per group: `sale` and
// `buy` (the quantities delivered and received), `BUYVAL` and `saleval` (the
// values debited and credited) and `DIFF` (saleval - BUYVAL), each sum taken
// absolute; by symbol, then day.
report::RowSource stockDetail(const Session& s, const StockDetailRequest& request);
// In the layout "stock_pos", with the exchange and date texts set.
std::shared_ptr<report::Report> stockDetailReport(const Session& s, const StockDetailRequest& request);

struct DeliveryLedgerRequest {
    QString exchange;
    QDate from, to;
    QString symbol;  // empty: every symbol
};

// The deliveries of the stock ledger of the exchange dated in the range
// (TRXTYPE "DELV" as the allocations write it, "Delv" as the delivery entry
// windows do), by symbol and client: COMPANY, EXCHANGE, FDate, TDate,
// CLIENTCODE, WDATE, narr ("DLEV:" and the client's name), SYMBOL, DEBIT,
// CREDIT, RECVD, DELVRD. A client the client master lacks, or an exchange
// without parameters, lists nothing.
report::RowSource deliveryLedger(const Session& s, const DeliveryLedgerRequest& request);
// In the layout "DelvLedgerRP".
std::shared_ptr<report::Report> deliveryLedgerReport(const Session& s, const DeliveryLedgerRequest& request);

}  // namespace velto::commodity
