#pragma once

#include "ClientOutcome.h"
#include "ClientRecord.h"
#include "common/ColumnLimits.h"
#include "common/Session.h"

#include <functional>

namespace velto::clients {

// What the client master hands to a save.
struct ClientSaveRequest {
    ClientForm form;        // every field of the screen: the client's, the exchange's, the bank's
    bool isNew = true;      // "New" ticked
    QString exchange;       // the exchange shown
    QStringList exchanges;  // the exchange selector's list
    // The branch and GST state code as the client was shown (empty for a new one).
    QString shownBranchCode, shownGstStateCode;
};

// Asked when another account carries the PAN: true to save all the same.
using DuplicatePanQuestion = std::function<bool(const QString& otherCode)>;

// The save of the client master (Save(F9)): the checks, then in one
// transaction, under a lock on the client code, the client's row and its
// companion accounts, his settings on the exchanges, the front-end list,
// his opening balance, his bank account, a new client's account-opening
// charge, the change log and the status stamp. A refusal or an error
// leaves nothing of the save behind (errors reach the caller).
class ClientSave {
public:
    // Reads the declared widths of the client tables, once.
    explicit ClientSave(const Session& s);

    Outcome save(const ClientSaveRequest& request, const DuplicatePanQuestion& askDuplicatePan);

    // valid_value: the client-enable reason, the introducer, the short code,
    // and the number fields; nothing when they pass.
    std::optional<Outcome> validValue(const ClientSaveRequest& request) const;

    // Another account with the PAN, leaving out the companion accounts ("SM-"
    // and "DM-"); empty when there is none.
    QString panHolder(const QString& code, const QString& pan) const;

private:
    // The new-client checks and the bill lock, inside the transaction.
    std::optional<Outcome> refusedInside(const ClientSaveRequest& request, bool added) const;

    const Session& s_;
    ColumnLimits clientLimits_, settingsLimits_;
};

}  // namespace velto::clients
