#pragma once

#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace velto::test {

// A row's columns, each with its value, bound (an invalid QVariant is NULL).
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// One text per row of `sql` on `c`, its columns joined by "|"; NULL shows as "~".
QStringList rowsOf(db::Connection& c, const QString& sql, const db::Params& params = {});
// The rows of `qualifiedTable` that `where` selects, every row when it is empty.
qint64 countOf(db::Connection& c, const QString& qualifiedTable, const QString& where = {},
               const db::Params& params = {});
// One row into `qualifiedTable`.
void insertRow(db::Connection& c, const QString& qualifiedTable, const ColumnValues& values);

}  // namespace velto::test
