#pragma once

#include "RegistrationLayout.h"

namespace velto::clients::ucc {

// The NSE client registration (UCI) file's client record: the layout NSE
// asks for since July 2013 (263 fields) and the earlier one (56 fields),
// which older installations' staff still send.
const RegistrationLayout& nseUciLayout();
const RegistrationLayout& nseUciEarlierLayout();

}  // namespace velto::clients::ucc
