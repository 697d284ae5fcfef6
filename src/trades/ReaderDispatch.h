#pragma once

#include "ImportParams.h"
#include "readers/TradeImportProcedure.h"

#include <memory>

namespace velto::trades {

// Which procedure imports a file type of an exchange, as the screen's
// dispatch table decides it (with the speedy and "JOV" boxes). Row 1, "US",
// goes to qajimp for NSE and to QAJIMP_BSE for the other exchanges. Empty
// when no row holds: no procedure runs.
QString dispatchedProcedure(const ImportParams& params);

// The procedure of that name; nothing for one not built in this version.
std::unique_ptr<TradeImportProcedure> makeProcedure(const QString& name);

}  // namespace velto::trades
