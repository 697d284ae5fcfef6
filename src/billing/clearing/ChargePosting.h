#pragma once

#include "ChargeWork.h"
#include "common/RunResult.h"

#include <optional>

namespace velto::billing::clearing {

// The posting of the charges in the session's work table as GST invoices:
// per client whose charge is above 1, the charge credited to the control
// account and its GST to the dealing state's accounts, the client debited
// with each, one control number and one invoice (a serial per charge type,
// dealing state and month), and the register row of its type. The earlier
// posting of the type, date and exchange (of the client, when one is given)
// is removed first; both in one transaction.
struct ChargePostingRequest {
    QString type;             // "TXN", "PLEDGE", "P-RPLG"
    ChargeRequest charge;     // the period, exchange and client of the screen
    QDate postingDate;        // the invoice's date and value date
    QString postingDateText;  // as typed, "dd-mm-yyyy"
    QString controlAccount;
    bool deleteOnly = false;  // "Delete Posting"
    // What the last computation of this opening left in the work table.
    std::optional<ChargeWork> lastShow;
    bool batchMode = false;
};

// The prefix of the bill and invoice numbers of a charge type.
QString chargePrefix(const QString& type);

// "Posted Successfully" or "Deleted Successfully", or the refusal with its
// message; a failure rolls everything back.
RunResult postCharges(Session& s, const ChargePostingRequest& request);

}  // namespace velto::billing::clearing
