#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::commodity {

// The commodity segment's own tables (its trade book and contracts are
// billing's and the masters'): run at company creation and at start-up,
// before any import or delivery opens a transaction.
QList<schema::Step> declaredSteps();

}  // namespace velto::commodity
