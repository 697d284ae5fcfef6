#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::margin {

// What the margin edit window and its posting parameters read
// and write beyond the imported margins. Older versions added these columns
// whenever the window opened; here they are steps run before any transaction.
QList<schema::Step> marginEditSteps();

}  // namespace velto::margin
