#pragma once

#include "PositionQuery.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The choices of "Register of Transactions".
struct RegisterRequest {
    QString exchange;
    QDate from, to;
    QString clientFrom, clientTo;  // empty: every client
    QString branch;                // a client without one belongs to "HO"
    QString group;
};

// Every trade of the exchange and period with its client, time, numbers,
// contract, quantity (MCX in lots), prices, value at the contract's
// multiplier and brokerage; carried and closing trades and the own account
// left out. Ordered by client, day and trade number.
PositionQuery registerOfTransactions(const Session& session, const RegisterRequest& request);

inline constexpr report::TextExport kRegisterText{.linesPerPage = 60, .charactersPerInch = 15};

// The register laid out as "ROT_RP" on the last of the wide dot-matrix
// printers installed, on their stationery whatever the printer.
std::shared_ptr<report::Report> registerReport(const Session& session, const RegisterRequest& request,
                                               const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::positions
