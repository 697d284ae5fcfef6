#pragma once

#include <QString>
#include <optional>

namespace velto::masters {

// A branch (office) of the member, a row of BRANCHMST, with its values as
// the branch master's fields hold them.
struct Branch {
    QString code, name, manager, add1, add2, add3, add4, phones, email;
    QString introducerCode;
    QString introducerPercent;                 // as typed: a number
    QString chargeFlag = QStringLiteral("N");  // "Y": a client opened here pays the account-opening charge
    QString openingCharge;                     // as typed: a number
    QString rmCode, regionCode, groupCode, groupAdmin, fax, stateCode, gstin;
};

// The field a refused branch points the user at.
enum class BranchField { IntroducerPercent, OpeningCharge };

struct BranchRefusal {
    QString message;  // title "Validate"
    BranchField field;
};

// Why the branch's values cannot be saved: an introducer percentage that is
// no number above 0, an account-opening charge that is no number or 0, or a
// charge flag "Y" without a charge.
std::optional<BranchRefusal> branchRefusal(const Branch& branch);

// The stored values of the two numbers, each read whole; nothing for empty
// text or text that is no number.
std::optional<double> introducerPercentOf(const Branch& branch);
std::optional<double> openingChargeOf(const Branch& branch);

}  // namespace velto::masters
