#pragma once

#include "common/Session.h"

namespace velto::shell {

// Connects `s` to the company that "dblist.dbl" of `applicationFolder` lists
// under `listName` (its first field), with the installation's credential sets
// tried in turn as the database selection tries them, for the commands that
// work on an existing company without a window. Throws std::runtime_error
// with a message for the person at the terminal.
void connectListedCompany(Session& s, const QString& applicationFolder, const QString& listName);

}  // namespace velto::shell
