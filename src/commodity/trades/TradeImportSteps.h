#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::commodity {

// The commodity trade import's parameter table PARA.
QList<schema::Step> tradeImportSteps();

}  // namespace velto::commodity
