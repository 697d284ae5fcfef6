#pragma once

#include "platform/db/Values.h"
#include "platform/loader/BulkLoader.h"

namespace velto::loader {

// Writes rows of `columns.size()` values each (`values` holds them row after
// row, positional, as db::insertRows takes them) into `table` through the
// bulk path, in the open transaction. Multi-row inserts take a statement for
// every few thousand values, so that a day's sheet of vouchers cost more
// statements the more rows it had; a load is one, whatever the rows.
void writeRows(db::Connection& c, const TableName& table, const QStringList& columns, const db::Params& values);

}  // namespace velto::loader
