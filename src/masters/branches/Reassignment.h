#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>

namespace velto::masters {

struct ReassignmentRequest {
    QString path;
    bool batch = false;
    // Called with the number of lines read so far.
    std::function<void(qint64)> progress;
};

// Moves clients to another branch, RM or both from a reassignment file (see
// ReassignmentReader), in one transaction that asks nothing. Each line names
// a client exactly as the client master holds the code, and a branch and an
// RM code that must be in their masters exactly as written unless the field
// is empty; a field of blanks only is looked up as written but changes
// nothing. A line not applied (an unknown client, an invalid code, fewer than
// three fields) leaves its client as it was and the other lines apply; its
// file, number, text and reason come back in `badLines`, and the message
// lists them. A blank line applies nothing of the file. Memory does not grow
// with the file: the masters' codes are held, the lines streamed.
RunResult importReassignment(const Session& s, const ReassignmentRequest& request);

}  // namespace velto::masters
