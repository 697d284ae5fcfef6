#pragma once

#include "RegistrationLayout.h"

namespace velto::clients::ucc {

// The BSE client registration file: a client record (78 fields) and, for
// every holder but persons and families, a director record (41 fields).
const RegistrationLayout& bseUccLayout();

}  // namespace velto::clients::ucc
