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

// The choices of "Client Detail".
struct ClientDetailRequest {
    QString exchange;
    QDate openedFrom, openedTo;  // "A/c Open Date"
    QDate activeFrom, activeTo;  // "Active For the Period"
    bool openedBasis = false;    // "A/c Open Date Basis"
    bool activeOnly = false;     // "Active Client Only"
    bool inactiveOnly = false;   // "InActive Client Only"
};

// The exchange's clients of the debtors' group (the system's own accounts
// left out) with their opening day, contact, bank and tax details, each
// record repeating the selection for the layout to print.
PositionQuery clientDetail(const Session& session, const ClientDetailRequest& request);

inline constexpr report::TextExport kClientDetailText{.linesPerPage = 60, .charactersPerInch = 15};

// The list laid out as "ClientList_Ins_RP" on the last of the wide
// dot-matrix printers installed, with their stationery.
std::shared_ptr<report::Report> clientDetailReport(const Session& session, const ClientDetailRequest& request,
                                                   const std::vector<report::PrinterInfo>& installed = {});

}  // namespace velto::reports::positions
