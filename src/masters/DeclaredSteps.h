#pragma once

#include "schema/Step.h"

namespace velto::masters {

// The tables and columns the masters declare: what a new company is given and
// what each start-up adds to an older one.
QList<schema::Step> declaredSteps();

}  // namespace velto::masters
