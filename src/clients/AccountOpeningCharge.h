#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::clients {

// What a branch charges a client it opens (BRANCHMST) and the account the
// charges are credited to (CUPARA).
struct OpeningChargeTerms {
    bool branchKnown = false;               // the branch is in the branch master
    bool charges = false;                   // ACOPENCHARGEYN "Y"
    std::optional<double> fee;              // ACOPENCHARGE
    std::optional<QString> controlAccount;  // ACOPENCHARGECODE
};

// The account-opening charge of a new client: a journal entry ("JV") of the
// client's account-opening date debiting the client and crediting the
// opening-charge control account with the branch's fee, on the exchange
// shown, in the ledger and as a voucher copy, posted through the door inside
// the save's transaction.
class AccountOpeningCharge {
public:
    explicit AccountOpeningCharge(const Session& s) : s_(s) {}

    // The branch's terms; the control account of the exchange's parameter
    // row, or of any row (the parameter screen writes one to every row).
    OpeningChargeTerms terms(const QString& branchCode, const QString& exchange) const;

    // AccountOpenCharges: posts the fee when the branch charges one, under
    // the next journal number of the server's day; answers the number, or
    // nothing when nothing was posted. The save refuses a branch that
    // charges without a fee or a control account before it writes anything.
    std::optional<QString> post(const QString& client, const QString& branchCode, const QDate& openDate,
                                const QString& exchange);

private:
    const Session& s_;
};

}  // namespace velto::clients
