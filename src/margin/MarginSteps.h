#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::margin {

// The margin tables and the columns the margin files fill: run at company
// creation and at start-up, before any import or posting opens a transaction.
QList<schema::Step> declaredSteps();

}  // namespace velto::margin
