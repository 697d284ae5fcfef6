#pragma once

#include "ClientSatellite.h"

namespace velto::clients {

// A client's KYC proofs (PERSONAL_DETAIL): passport, licence, voter id and
// the other documents, depository accounts, risk category and Aadhaar
// number, one row per client.
class PersonalDetails : public ClientSatellite {
public:
    explicit PersonalDetails(const Session& s);
};

// A client's nominee and the nominee's guardian (NOMINEE_DETAIL), one row
// per client.
class NomineeDetails : public ClientSatellite {
public:
    explicit NomineeDetails(const Session& s);
};

}  // namespace velto::clients
