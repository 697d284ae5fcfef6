#pragma once

#include "platform/reports/Report.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto {
struct Session;
}

// The commodity segment's turnover and brokerage per branch, group and
// client over a range of trade dates, with the transaction tax posted to
// each client's ledger beside them.
namespace velto::reports::turnover {

struct CommodityTurnoverRequest {
    QString exchange = QStringLiteral("All");  // an exchange, or "All"
    QDate from, to;                            // trade dates, both included
    QString branch;                            // empty: every branch
    QString clientFrom, clientTo;              // a range of codes; an empty first code: every client
    bool netRate = false;                      // "Net Rate": turnover at NETPRICE, else at TRADEPRICE
    bool includeOwnCodes = false;              // "Include Exch. Code"
    bool includeCloseOuts = false;             // "Include CL Transactions"
    bool branchwise = false;                   // "Branchwise": the branch level shown
    bool groupwise = false;                    // "Grouwise": the group level shown
};

inline constexpr char kCommodityTurnoverLayout[] = "TrBrokFo";
// "report.txt" of Export and Dos Print.
inline constexpr report::TextExport kCommodityTurnoverText{.linesPerPage = 60, .charactersPerInch = 12};

// BRANCH, GRP, CLIENT, NAME, TURN, BROK, NSETAX: one row per branch, group
// and client, in that order, from one statement summing the trade book's
// rows and the ledger's tax rows together; read anew each time.
report::RowSource commodityTurnover(const Session& s, const CommodityTurnoverRequest& request);

// The rows laid out on "TrBrokFo" with the period, the levels not asked for
// suppressed, on the last known dot-matrix printer installed.
std::shared_ptr<report::Report> commodityTurnoverReport(const Session& s, const CommodityTurnoverRequest& request,
                                                        const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::turnover
