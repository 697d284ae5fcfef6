#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

// The register of securities: the collateral clients deposited and had
// released in a range, client by client and scrip by scrip, each with the
// position before the range. Quantities only.
namespace velto::margin {

struct SecurityRegisterRequest {
    QDate from, to;
    QString client;  // empty: every client
};

inline constexpr const char* kSecurityRegisterLayout = "SecurityRegRP";
inline constexpr report::TextExport kSecurityRegisterText{.linesPerPage = 60, .charactersPerInch = 12};

// SLNO ("0" opening, "1" movement), FDATE, TDATE, DDATE, SCRIPCD, SH_NAME,
// STATUS, SETTNO, DEBIT, CREDIT, SCROLLNO, ACNO, ISINCODE, CLIENTDP,
// CLIENTCD, PAR_NAME: the opening rows first. A movement of the physical
// quantities alone (both demat quantities 0) is no movement of the register.
// Scrips and clients missing from their masters are left out.
report::ReportData securityRegisterRows(const Session& s, const SecurityRegisterRequest& request);

// "Security Register Report" laid out on `rows`, on the last installed
// dot-matrix printer or plotter.
std::shared_ptr<report::Report> securityRegisterReport(const Session& s, report::ReportData rows,
                                                       const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::margin
