#pragma once

#include "Session.h"

#include <QHash>

namespace velto {

// The widths of a table's text columns as the company database declares
// them, by upper-case column name; older installations may have them wider
// or narrower than today's declarations. Fields and file values are held to
// them, so an embedded database, which does not enforce declared widths,
// refuses what a server would. Empty when there is no such table.
QHash<QString, int> textColumnWidths(const Session& s, const QString& table);

}  // namespace velto
