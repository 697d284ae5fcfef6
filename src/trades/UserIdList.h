#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::trades {

// The commodity segment's exchange user ids with the clients they map to
// (COBRANCHFILE): BRANCHCODE, CLIENTID, RECORDTYPE, STATION, PROCLIENT,
// EXCHANGE and the client's PAR_NAME, empty for a code the master lacks;
// by exchange, user id and client, read anew each time.
report::RowSource commodityUserIds(const Session& s);

// The list on the layout "UserIDRP".
std::shared_ptr<report::Report> commodityUserIdReport(const Session& s);

// "report.txt" of Dos Print.
inline constexpr report::TextExport kUserIdText{.linesPerPage = 60, .charactersPerInch = 12};

}  // namespace velto::trades
