/*
 * Keeps the balance-sheet groups in one constant table and looks stored names up in it. Both
 * functions hand out views of that table, a span or a pointer, so nothing is copied and the
 * results stay valid for the whole run.
 */
#include "MainGroups.h"

namespace velto::accounts {

namespace {
// Rows run without a gap on each side: 2 to 10 for liabilities, 2 to 7 for assets.
constexpr FixedGroup kGroups[] = {
    {"Capital", "Capital", Side::Liabilities, 2},
    {"Reserve & Surplus", "Reserve & Surplus", Side::Liabilities, 3},
    {"Current Liabilities", "Current Liabilities", Side::Liabilities, 4},
    {"Expenses Payable", "Expenses Payable", Side::Liabilities, 5},
    {"Loans", "Loans", Side::Liabilities, 6},
    {kSundryCreditors, "", Side::Liabilities, 7},
    {"Miscellaneous Exp (Liab)", "Miscellaneous Exp (Liab)", Side::Liabilities, 8},
    {kProfitLoss, "", Side::Liabilities, 9},
    {"Share Diff A/c", "Share Diff A/c", Side::Liabilities, 10},
    {"Current Assets", "Current Assets", Side::Assets, 2},
    {"Fixed Assets", "Fixed Assets", Side::Assets, 3},
    {"Investments", "Investments", Side::Assets, 4},
    {"Loan & Advances", "Loan & Advances", Side::Assets, 5},
    {kSundryDebtors, "", Side::Assets, 6},
    {"Miscellaneous Exp (Asset)", "Miscellaneous Exp (Asset)", Side::Assets, 7},
};
}  // namespace

std::span<const FixedGroup> fixedGroups() { return kGroups; }

const FixedGroup* fixedGroupOf(const QString& storedGroup) {
    for (const FixedGroup& g : kGroups) {
        const QLatin1String name(g.group);
        // A computed line has an empty group; without this skip a blank stored group would match
        // the first of them, Sundry Creditors.
        if (name.isEmpty())
            continue;
        // Older charts stored "Loans" padded; only that name was ever matched trimmed.
        const QString stored = name == QLatin1String("Loans") ? storedGroup.trimmed() : storedGroup;
        if (stored == name)
            return &g;
    }
    return nullptr;
}

}  // namespace velto::accounts
