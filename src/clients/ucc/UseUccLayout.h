#pragma once

#include "RegistrationLayout.h"

namespace velto::clients::ucc {

// The USE client registration file's client record (55 fields).
const RegistrationLayout& useUccLayout();

// Fields 1 to 12 of the USE record, which the old MCX record shares: the
// code, the name in three, "01", and the address without its commas.
std::vector<Field> codeNameAndAddress();

}  // namespace velto::clients::ucc
