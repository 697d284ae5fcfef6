#pragma once

#include "schema/Step.h"

namespace velto::masters {

// The tables and columns the reference masters add to a company that lacks
// them: their screens ensure them on opening, and a new company is given them
// all through referenceMasterSteps().

// TM_CUST (older installations had it only once a trade import made it) and CP_TMMST.
QList<schema::Step> tradingMemberSteps();
QList<schema::Step> bankMasterSteps();   // BANKMASTER.IFSCCODE
QList<schema::Step> stateMasterSteps();  // STATEMST.STATEID
QList<schema::Step> gstStateSteps();     // GSTSTATEMST's key
QList<schema::Step> cityStateSteps();    // CITYSTATE
QList<schema::Step> holidaySteps();      // HOLIDAY.EXCHANGE
QList<schema::Step> logoSteps();         // LOGO

QList<schema::Step> referenceMasterSteps();

}  // namespace velto::masters
