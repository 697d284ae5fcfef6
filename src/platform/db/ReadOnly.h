#pragma once

#include "Connection.h"

#include <memory>

namespace velto::db {

// A connection of its own for statements the user types (the query
// builder), on which nothing can be written whatever the statement does: an
// embedded company is read with SQLite's query_only, which holds for every
// owner file attached to the connection then or later; a server's session
// starts every transaction read-only. Run each statement inside a
// ReadSnapshot as well: on a server that is a read-only transaction rolled
// back at its end, so that not even a setting a function changes outlives it.
std::unique_ptr<Connection> openReadOnly(const DataSource& source, const QString& account, const QString& password);

}  // namespace velto::db
