#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

// The daily margin report: each client's required margin of a day beside
// the funds that cover it (ledger balance, collateral securities and, on
// request, the cash-margin account), for the report day and the day before.
namespace velto::margin {

struct ClientMarginSelection {
    QString exchange;
    QDate day;                   // the report day T
    QDate previousDay;           // P
    QString client;              // one client; empty: every client
    bool cashMargin = false;     // "Cash Margin Amount": the cash-margin balance counts in the total
    bool allExchanges = false;   // "Fin from All Exchanges"
    bool siblingLedger = false;  // "Fin from NSE DataBase": where the NSE database is registered
    bool mg2Format = false;      // "MG2 Format"
};

inline constexpr const char* kClientMarginLayout = "MG02RP";
inline constexpr const char* kClientMarginMg2Layout = "MG02new";
inline constexpr report::TextExport kClientMarginText{.linesPerPage = 60, .charactersPerInch = 12};

// One row per day, client code and name (the first 25 characters; a name
// the NSE database spells otherwise gives a row of its own), by code and
// then by day: ReportMsg, tdate, code, name, holdingval (0), margin,
// financial, TOTAL, sec_value, MARGINAMT, cashamt ("True"/"False").
// Clients of the "Sundry" groups only. One statement for both days.
// Throws StatementRefused, naming them, when a deposited scrip has two
// prices: collateral is priced by the scrip alone.
report::ReportData clientMarginRows(const Session& s, const ClientMarginSelection& selection);

// The layout of the selection ("MG2 Format": MG02new, with its two date
// captions) filled with `rows`, on the last installed dot-matrix printer.
std::shared_ptr<report::Report> clientMarginReport(const Session& s, const ClientMarginSelection& selection,
                                                   report::ReportData rows,
                                                   const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::margin
