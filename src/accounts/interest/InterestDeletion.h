#pragma once

#include "InterestRequest.h"
#include "common/LedgerPosting.h"
#include "platform/dialogs/Dialogs.h"

#include <optional>

namespace velto::accounts::interest {

// "PEN/0003/": every line of a client's posting has it followed by his code.
QString cycleBillPrefix(const QString& cycleNo);

// "Interest Posting of cycle 0003 is in progress on another workstation!"
ui::Message busyCycle(const QString& cycleNo);

// Takes the cycle's lock of this company for the open transaction; the
// refusal when another workstation holds it.
std::optional<ui::Message> lockCycle(const Session& s, const QString& cycleNo);

// Removes the cycle's lines and vouchers on the posting exchange whose
// client (the bill number's tail) the run takes, inside the open transaction.
int removeCyclePosting(const Session& s, LedgerJournal& journal, const InterestRequest& r);

}  // namespace velto::accounts::interest
