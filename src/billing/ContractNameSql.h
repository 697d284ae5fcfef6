#pragma once

#include "common/Session.h"
#include "platform/db/Values.h"

#include <utility>

namespace velto::billing {

// The contract name of each row of a generated trade's source, aliased
// `g` (its INSTRUMENT_TYPE, SYMBOL and EXPIRYDATE), as the contract master
// names it: a CASE over the few contracts the rows hold, with its values.
std::pair<QString, db::Params> contractNameSql(Session& s, const QString& source, const db::Params& sourceParams);

}  // namespace velto::billing
