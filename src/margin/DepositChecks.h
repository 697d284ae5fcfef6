#pragma once

#include "DepositLookups.h"

namespace velto::margin {

// Why the run must not start, every reason at once; empty when it may.
// Read before the run's transaction: on an embedded company it also opens
// the separate back offices the run will read, which cannot be done inside one.
QStringList depositRefusals(const Session& s, const DepositRequest& r, const DepositSiblings& siblings,
                            const schema::Table& margins);

}  // namespace velto::margin
