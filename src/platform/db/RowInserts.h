#pragma once

#include "Connection.h"

namespace velto::db {

// Inserts rows of `columns` values each (`values` holds them row after row,
// positional) through "<head> VALUES (...), (...)" statements of as many rows
// as both engines bind at once; `head` is "INSERT INTO <table> (<columns>)".
// Answers the statements run: a fixed number per few hundred rows.
int insertRows(Connection& c, const QString& head, int columns, const Params& values);

}  // namespace velto::db
