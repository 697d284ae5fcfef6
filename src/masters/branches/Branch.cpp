#include "Branch.h"

#include "common/Rounding.h"
#include "platform/files/Files.h"

namespace velto::masters {

namespace {

// INTPER is NUMBER(14,5), ACOPENCHARGE NUMBER(14,2).
constexpr int kPercentPlaces = 5;
constexpr int kChargePlaces = 2;

}  // namespace

std::optional<double> introducerPercentOf(const Branch& branch) {
    if (branch.introducerPercent.isEmpty())
        return std::nullopt;
    // Older versions stored the number the text began with: "2.5x" was 2.5.
    const files::Parsed<double> percent = files::strictNumber(branch.introducerPercent);
    if (!percent)
        return std::nullopt;
    return roundDecimal(*percent, kPercentPlaces);
}

std::optional<double> openingChargeOf(const Branch& branch) {
    if (branch.openingCharge.isEmpty())
        return std::nullopt;
    const files::Parsed<double> charge = files::strictNumber(branch.openingCharge);
    if (!charge)
        return std::nullopt;
    return roundDecimal(*charge, kChargePlaces);
}

std::optional<BranchRefusal> branchRefusal(const Branch& branch) {
    if (!branch.introducerPercent.isEmpty() && introducerPercentOf(branch).value_or(0) == 0)
        return BranchRefusal{QStringLiteral("Invalid Introducer % Defined!"), BranchField::IntroducerPercent};
    // Older versions let the database refuse "500abc" with its own error; it is refused here by name.
    if (!branch.openingCharge.isEmpty() && openingChargeOf(branch).value_or(0) == 0)
        return BranchRefusal{QStringLiteral("Invalid A/c Opening Charges Defined!"), BranchField::OpeningCharge};
    if (branch.chargeFlag == QLatin1String("Y") && branch.openingCharge.isEmpty())
        return BranchRefusal{QStringLiteral("A/c Opening Charges Missing!"), BranchField::OpeningCharge};
    return std::nullopt;
}

}  // namespace velto::masters
