#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::reports {

// What the reports' own work tables need beyond the upgrade's: run at
// company creation and at start-up, never while a report runs.
QList<schema::Step> declaredSteps();

}  // namespace velto::reports
