#pragma once

#include "common/Session.h"

namespace velto::brokerage {

// The firm's own clearing-member account on an exchange (CUPARA.COMCMID),
// which is also a party code. The normal passes leave its trades unpriced
// unless it is paid brokerage ("Pay"), and the checks after a run never list
// it. An exchange without a code has no own account: nobody is left out.
struct OwnAccount {
    QString code;
    bool pays = false;

    // Fails (ORA-01403) when the exchange has no parameter row.
    static OwnAccount read(const Session& s, const QString& exchange);
    // Whether the normal passes price the account's trades.
    bool excluded() const { return !code.isEmpty() && !pays; }
};

}  // namespace velto::brokerage
