#pragma once

#include "RegistrationLayout.h"

namespace velto::clients::ucc {

// The MCX-SX/MSEI client registration file's client record: the old layout
// (61 fields) and the new one (236 fields).
const RegistrationLayout& mcxUccOldLayout();
const RegistrationLayout& mcxUccNewLayout();

}  // namespace velto::clients::ucc
