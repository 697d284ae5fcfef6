#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::contracts {

// The contract-note registers and the tables the notes read: run at company
// creation and at start-up, before any numbering opens a transaction.
QList<schema::Step> declaredSteps();

}  // namespace velto::contracts
