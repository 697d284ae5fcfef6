#pragma once

#include "Session.h"

namespace velto {

// Some firms keep a master screen behind a password of its own (the
// brokerage master, the clearing-charge slabs). It lives in the company
// database as a salted hash, letter case kept, in a one-column table
// (PWDHASH) of the screen's own; an administrator sets it from the command
// line, and nothing is built in.

// Replaces the password; throws std::invalid_argument for an empty one.
void setScreenPassword(const Session& s, const schema::Table& table, const QString& password);

// Whether `typed` is the password, exactly; false while none is set.
bool screenPasswordMatches(const Session& s, const schema::Table& table, const QString& typed);

}  // namespace velto
