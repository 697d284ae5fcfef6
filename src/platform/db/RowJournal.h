#pragma once

namespace velto::db {

// The session context attribute under which a statement that journals its
// own rows, set-based, names the table it changes: while it does, that
// table's row journal stands aside, so that each row is journalled once.
inline constexpr const char* kJournalledByStatement = "JOURNALLED";

}  // namespace velto::db
