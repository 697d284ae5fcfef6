#pragma once

#include "Session.h"

#include <optional>

namespace velto {

// A state of STATEMST: its own code, name, union-territory flag, GST state
// code (STATEID) and GSTIN.
struct StateRow {
    QString code, name, ut, stateId, gstin;
};

// A GST state of GSTSTATEMST: the two-digit GST state code, name, union-territory flag and GSTIN.
struct GstStateRow {
    QString code, name, ut, gstin;
};

// The states whose name begins with `prefix` in upper case (every state for
// an empty one), by name.
QList<StateRow> searchStates(const Session& s, const QString& prefix);
std::optional<StateRow> stateOfCode(const Session& s, const QString& code);

// Every GST state, by code.
QList<GstStateRow> gstStates(const Session& s);
std::optional<GstStateRow> gstStateOfCode(const Session& s, const QString& code);

}  // namespace velto
