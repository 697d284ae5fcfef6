#pragma once

#include "platform/db/Connection.h"

namespace velto {

// Reading what must be there, as older versions' recordsets failed: a query
// that must return a row throws ORA-01403 when it returns none, and a value
// that must not be NULL throws ORA-01405. Callers' handlers report them.
db::Row requireRow(db::Connection& c, const QString& sql, const db::Params& params = {});
QString requireText(const db::Row& row, int column);

}  // namespace velto
