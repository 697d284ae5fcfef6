#pragma once

#include "schema/Step.h"

namespace velto::billing::clearing {

// The clearing and pledge charges' tables: the slab table with the columns
// older screens added to it and its row identity, its password, the daily
// pledge charges and the registers of both postings.
QList<schema::Step> clearingSteps();

}  // namespace velto::billing::clearing
