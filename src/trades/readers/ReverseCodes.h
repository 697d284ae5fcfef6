#pragma once

#include "common/Session.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// Gives the scope's rows the reverse code that `source` (a table, OWNER.NAME)
// holds in its column `reverse` for their client account code (column
// `code`) on the scope's exchange. A row without one gets none. A client
// code with two rows there is the database's ORA-01427, before anything is
// written.
void setReverseCodes(const Session& s, const TradeScope& scope, const QString& source, const QString& code,
                     const QString& reverse);

}  // namespace velto::trades
