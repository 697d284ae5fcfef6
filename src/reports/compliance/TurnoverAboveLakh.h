#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QList>
#include <memory>

namespace velto::reports::compliance {

struct LakhTurnoverRequest {
    QString exchange;  // "All": every exchange, each trade with its own
    QDate from, to;
    QString branch;                 // empty: every branch; a client without one is "HO"'s
    bool excludeBranch = false;     // "Exclude"
    bool consolidated = false;      // one row per client for the range
    bool strikePlusPremium = true;  // "Strikeprice+Premium", else "Premium"
    bool custodian = false;         // "Incl.Custodian": the custodial trades summed in
};

// A client (and day) whose selling or buying turnover alone reaches one lakh.
struct LakhTurnoverRow {
    QString client, name, address, pinCode, fatherName, pan;
    double sale = 0, purchase = 0, net = 0;
    QDate day;          // none when consolidated
    QString reference;  // "NSE\C001-1503"; empty when consolidated
};

// For income-tax reporting of high-value transactions, by client code; each
// source judged on its own, the custodial one summed in where it reaches the
// limit too.
QList<LakhTurnoverRow> turnoverAboveLakh(const Session& s, const LakhTurnoverRequest& r);

// The trade book's rows laid out on "TurnOver_1LRP" (never the custodial
// trades) on the dot-matrix stationery, on the last of the dot-matrix
// printers or the plotter that is `installed`; and its text printing.
inline constexpr report::TextExport kLakhTurnoverText{.linesPerPage = 60, .charactersPerInch = 15};
std::shared_ptr<report::Report> turnoverAboveLakhReport(const Session& s, LakhTurnoverRequest r,
                                                        const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::compliance
