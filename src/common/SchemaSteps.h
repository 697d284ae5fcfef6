#pragma once

#include "Session.h"
#include "schema/StepEngine.h"

namespace velto {

// Runs `steps` on the session's owners (the schema owner and the ledger's)
// before any transaction opens: see schema::ensure.
QStringList ensure(const Session& s, const QList<schema::Step>& steps);
// The same, adding to `notes` what the steps noted of the stored data (rows
// they repaired, a key that waits for rows somebody must merge).
QStringList ensure(const Session& s, const QList<schema::Step>& steps, QStringList& notes);

}  // namespace velto
