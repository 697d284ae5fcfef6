#pragma once

#include "DataLock.h"
#include "RunResult.h"

namespace velto {

// What a run answers when the door into the books refused a date: refused,
// with the message the postings give.
template <typename Result = RunResult>
Result lockedDateRefusal(const DateLocked& locked) {
    Result r;
    r.outcome = Outcome::Refused;
    r.message = locked.message();
    return r;
}

}  // namespace velto
