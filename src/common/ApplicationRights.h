#pragma once

#include "platform/db/RoleRights.h"

#include <QString>

namespace velto {

// What the program says while its own database account holds rights beyond
// logging on (see db::RightsBeyondLogOn): the rights, what they allow and
// how they go. Said at every start until they are gone; empty when the
// account holds none.
QString rightsBeyondLogOnWarning(const db::RightsBeyondLogOn& rights);

// What "Start Updation" says of the rights it took from the account; empty
// when it took none.
QString rightsTakenNote(const db::RightsBeyondLogOn& taken);

}  // namespace velto
