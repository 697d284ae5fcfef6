#pragma once

#include "common/Session.h"

namespace velto::masters {

// What the GST state set-up did.
struct GstStateSetup {
    QString refusal;  // the message that stopped it before any change; empty when it ran
    QString file;     // the list of clients left without a GST state code
    int clientsCoded = 0;
};

// Gives clients without a GST state code the code of the state that the PIN
// code master names for their PIN code, after filling an empty GST state
// master with the states and union territories of the GST state-code list;
// one transaction. Then writes "GST.CSV" into `folder`: the clients still
// without a code. Refused, changing nothing, while the PIN code master or
// the GST state master is missing or the PIN code master is empty. A
// database error undoes everything and throws; a file that cannot be written throws.
GstStateSetup setupGstStates(const Session& s, const QString& folder);

}  // namespace velto::masters
