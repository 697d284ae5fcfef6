#pragma once

#include "common/States.h"

namespace velto::masters {

// The states of STATEMST, kept unique by their GST state code and their name:
// the bills take the union-territory flag of the one state of a GST state
// code, and the stamp-duty import finds a state by its name alone.

// Why `state` may not be saved: another state holds its non-empty GST state
// code or its name. Empty when it may.
QString stateSaveRefusal(const Session& s, const StateRow& state);
// Adds the state, or changes the name, flag, GST state code and GSTIN of the
// state of its code; true when it was added.
bool saveState(const Session& s, const StateRow& state);

// Why the state of `code` may not be deleted: clients or state-wise tax
// rates carry its code. Empty when it may.
QString stateDeleteRefusal(const Session& s, const QString& code);
// Answers how many rows went (0: no such state).
int deleteState(const Session& s, const QString& code);

}  // namespace velto::masters
