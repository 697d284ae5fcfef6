#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QList>
#include <memory>

// The stamp-duty register: each client's stamp duty of a period, the tax on
// it and his turnover, grouped by branch or by state.
namespace velto::billing::taxes {

struct StampDutyRequest {
    QString exchange{};             // an exchange, or "All"
    QDate from{}, to{};             // both included; an invalid day lists nothing
    QString branch{};               // the client's branch ("HO" when he has none); empty: every branch
    QString client{};               // empty: every client
    bool strikePrice = false;       // "Strikeprice": turnover on the strike price, else on the premium
    bool stateWise = false;         // "Statewise", else "Branchwise"
    bool includeCloseOuts = false;  // "Inlcude CL"
    bool includeOwnCodes = false;   // "Include Exchange/Broker Code"
    bool buyTurnoverOnly = false;   // "Buy TurnOver Only"
    bool custodian = false;         // "Custodian": the custodial clients' stamp duty too
};

inline constexpr const char* kStampDutyLayout = "Currstamp";
inline constexpr int kStampDutyCharactersPerInch = 12;
inline constexpr int kStampDutyLinesPerPage = 60;

// REPTYPE, BRANCH (the group), STATENAME (empty), CLIENTCODE, NAME (35
// characters), TURNOVER, STAMPDUTY, STAX_STAMP: one row per client of a
// group, in group and client order, read anew at each opening in one
// statement over the ledger's stamp lines, the trade book and (asked) the
// custodial charges.
report::RowSource stampDutyRegister(const Session& s, const StampDutyRequest& request);

// A line of the register grid: a client, a group's subtotal or the grand total.
struct StampGridLine {
    enum class Kind { Client, Subtotal, Total } kind;
    QString group, client, name;  // the subtotal names its group and "BranchNet:-"/"StateNet:-" as `client`
    double turnover = 0, stampDuty = 0, tax = 0;
};
// The grid's lines from the register's rows: each group's clients and its
// subtotal, then the grand total; nothing for no rows.
QList<StampGridLine> stampDutyGrid(const report::RowSource& rows, bool stateWise);

// The register in the layout `Currstamp`, its period "From:dd-mm-yyyy To:dd-mm-yyyy".
std::shared_ptr<report::Report> stampDutyReport(const Session& s, const StampDutyRequest& request);

}  // namespace velto::billing::taxes
