#pragma once

#include "schema/Step.h"

namespace velto::masters {

// What the screens of the branch organisation add to an older company when
// they open, each only where the dictionary shows it missing or narrower.
// A new company and every start-up get them all through branchSteps().

QList<schema::Step> branchMasterSteps();  // later BRANCHMST columns, BRANCHMST_SUB.RMCODE
QList<schema::Step> branchKeySteps();     // BRANCHMST's key with the branch's state
QList<schema::Step> subBranchSteps();     // BRANCHMST_SUB.DIRECT_CLIENT and MAIL
QList<schema::Step> regionSteps();        // REGIONMASTER
// The later RMMASTER columns, and EMAILNO widened to 100 where it is narrower.
QList<schema::Step> rmMasterSteps();

QList<schema::Step> branchSteps();

}  // namespace velto::masters
