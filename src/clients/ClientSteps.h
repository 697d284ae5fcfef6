#pragma once

#include "schema/Step.h"

namespace velto::clients {

// The columns the client master reads and writes that older company
// databases may lack, tested and added table by table in a fixed order
// (the base table before its change log). Only columns are added: a table,
// or a column of another type, is left as it is.
QList<schema::Step> clientMasterColumnSteps();

// What the client master declares: its columns, then, once in a company's
// life, the head-office branch "HO" and the one row of account defaults
// (ACFIXES) where they are missing, without which no new client is saved.
QList<schema::Step> declaredSteps();

}  // namespace velto::clients
