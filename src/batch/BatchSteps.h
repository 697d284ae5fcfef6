#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::batch {

// The batch's tables and the columns older versions added when the batch
// windows opened: run at company creation and at start-up, before any
// transaction, so that the timer and the command line never depend on a
// window having been opened first.
QList<schema::Step> declaredSteps();

}  // namespace velto::batch
