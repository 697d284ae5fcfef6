#pragma once

#include "common/Session.h"

namespace velto::brokerage {

// The trade book may carry triggers that no version of this program made
// (TRN_BROK, COMTRN_BROK, of Oracle-era installations); the routines that
// rewrite brokerage in bulk turn them off where the schema has them.

// Disables the trigger on the trade book for good; before a transaction.
void disableForGood(const Session& s, const QString& trigger);

// Disables the trigger on the trade book while the pause lasts: resume()
// enables it again inside the same transaction, and a rollback takes the
// disabling back with the rest.
class TriggerPause {
public:
    TriggerPause(const Session& s, const QString& trigger);
    void resume();

private:
    const Session& s_;
    QString trigger_;
    bool paused_ = false;
};

}  // namespace velto::brokerage
