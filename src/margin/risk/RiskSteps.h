#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::margin {

// The risk-parameter, margin-master and collateral tables, and the columns
// their screens need, so that a fresh company, the batch and the tests have
// them whether or not a screen was ever opened.
QList<schema::Step> riskSteps();

}  // namespace velto::margin
