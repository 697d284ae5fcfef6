#pragma once

#include "common/Session.h"

namespace velto {

// Whether the logged-in user is an administrator (level "00") who typed his
// own password. Older screens decoded the administrators' stored password
// and compared it with whatever was typed; nothing is decoded here.
bool administratorConfirms(const Session& s, const QString& typedPassword);

}  // namespace velto
