#pragma once

#include "schema/Step.h"

namespace velto::upgrade {

// The tables and columns every part of the program declares, in the order of
// the layers: what a new company is given and what each start-up adds to an
// older one.
QList<schema::Step> declaredSteps();

}  // namespace velto::upgrade
