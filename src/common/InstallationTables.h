#pragma once

#include "Session.h"

namespace velto {

// The owner of a table that older installations keep once under SYSTEM for
// every company (the risk parameters, say): SYSTEM where the installation has
// the table there, so that what one company writes every company reads;
// otherwise the owner the catalogue gives it. A fresh installation has no
// SYSTEM owner, which is the installation's to make, never the program's.
// Decided once per session: the answer does not change while a session runs.
QString installationOwner(const Session& s, const schema::Table& t);
// OWNER.TABLE of such a table, under installationOwner.
QString installationTable(const Session& s, const schema::Table& t);

}  // namespace velto
