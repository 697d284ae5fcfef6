#pragma once

#include "platform/reports/Report.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto {
struct Session;
}

// The commodity segment's client net reports over COTRNMAST: bought, sold
// and net quantity per client, symbol and trade date over a period, and the
// open net quantity per client, symbol and expiry on a day. Carried
// ("BF", "CF") and close-out ("CL") trades never count.
namespace velto::reports::positions {

struct ClientNetReportRequest {
    QString exchange = QStringLiteral("All");  // "All" (any case): every exchange
    QDate from, to;                            // the period; `to` alone is the day of the open position
    QString client, symbol;                    // empty: all
    // Keep the member's own clearing-member codes' trades: those of the
    // exchange chosen or, for "All" and for the open position, every code a
    // parameter row names; a row without one leaves nobody out.
    bool ownCodes = false;
    bool symbolWise = false;  // the period's report in its symbol-wise layout
};

// "ClientNet" or "SymbolWise": CLIENTCODE, NAME, SYMBOL, SALEQTY, BUYQTY,
// NETQTY, TRADE_DATE, with "Exchange: " and the period as its texts.
std::shared_ptr<report::Report> clientNetReport(const Session& s, const ClientNetReportRequest& request,
                                                const std::vector<report::PrinterInfo>& installed = {});
// "clntnetpos": CLIENTCODE, NAME, SYMBOL, EXPIRYDATE, NETQTY of the
// positions held on `to` that do not net to nothing.
std::shared_ptr<report::Report> openNetPositionReport(const Session& s, const ClientNetReportRequest& request);

// "report.txt" of Export and Dos Print.
inline constexpr report::TextExport kClientNetText{.linesPerPage = 60, .charactersPerInch = 12};

}  // namespace velto::reports::positions
