#pragma once

#include "common/States.h"

namespace velto::masters {

// Adds the GST state, or changes the name, GSTIN and union-territory flag of
// the row of its code: one row per code.
void saveGstState(const Session& s, const GstStateRow& state);

}  // namespace velto::masters
