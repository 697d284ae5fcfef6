#pragma once

#include "platform/db/Connection.h"

namespace velto::margin {

// A table of this session's own that an import stages its file's lines in,
// made afresh (empty) before the import's transaction opens: no DDL runs
// inside it, and another workstation's import never sees these lines.
void freshWorkTable(db::Connection& c, const QString& name, const QString& columns);

}  // namespace velto::margin
