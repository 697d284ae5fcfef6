#pragma once

#include "common/Session.h"

namespace velto::clients {

// The clients the front-office client uploads send (CLIENT_LIST), one row
// per client, kept in step with every save of the client master inside its
// transaction. The uploads mark what they sent (ODIN_EXP); that mark and
// the branch first listed stay as they are.
struct FrontEndClient {
    QString code, name, pan, groupCd, groupAdmin, branch;
};

class FrontEndClientList {
public:
    explicit FrontEndClientList(const Session& s) : s_(s) {}

    // Odin_Client: adds the client, or updates his name, PAN, group code and
    // group administrator.
    void keep(const FrontEndClient& client);

private:
    const Session& s_;
};

}  // namespace velto::clients
