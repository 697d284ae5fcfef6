#pragma once

#include <QString>
#include <span>

// The main account groups the balance sheet knows, with their side and row;
// the grid, the statement's layout and a new company's chart share them.
namespace velto::accounts {

enum class Side { Liabilities, Assets };

struct FixedGroup {
    const char* caption;  // as the balance sheet shows it
    const char* group;    // CUPARTYMST.GROUPCODE it adds up; empty for a computed line
    Side side;
    int row;  // 2 to 10
};

inline constexpr const char* kClientsGroup = "Sundry Debtors/Creditors";
inline constexpr const char* kRevenueGroup = "Revenue";
inline constexpr const char* kExpenditureGroup = "Expenditure";
inline constexpr const char* kSundryDebtors = "Sundry Debtors";
inline constexpr const char* kSundryCreditors = "Sundry Creditors";
inline constexpr const char* kProfitLoss = "Profit/Loss A/c";

std::span<const FixedGroup> fixedGroups();

// The fixed line a stored main group lands on (its name as stored; "Loans"
// with blanks around it too); none for a group outside the table.
const FixedGroup* fixedGroupOf(const QString& storedGroup);

}  // namespace velto::accounts
