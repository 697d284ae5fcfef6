#pragma once

#include "Balances.h"
#include "MainGroups.h"
#include "common/TitleCase.h"
#include "platform/reports/RowSource.h"

#include <QDate>
#include <QList>
#include <optional>

// The balance sheet (grid, group drill-down, statement) and the profit and
// loss statement, all on the balances engine.
namespace velto::accounts {

// "As On" (no from date: every earlier line) or a date range, every exchange.
struct Period {
    QDate from;  // invalid for "As On"
    QDate to;
};

struct SheetLine {
    QString caption;
    Side side;
    int row;
    Paise amount;  // liabilities credit positive, assets debit positive
};

struct BalanceSheetGrid {
    QList<SheetLine> lines;     // every fixed line, in table order
    Paise profitLoss;           // Revenue and Expenditure together, a profit positive
    Paise liabilities, assets;  // the two totals
    // The accounts posted to but missing from the master, together (credit
    // positive), when there are any: listed under "Not in Account Master",
    // as the statement lists them, outside the totals.
    std::optional<Paise> notInMaster;
    // Liabilities less assets when they differ: groups outside the fixed
    // table and codes missing from the master. Shown apart, outside the totals.
    std::optional<Paise> difference;
    Paise amountOf(const QString& caption) const;
};
BalanceSheetGrid balanceSheetGrid(const Session& s, const Period& period);

// A line of the drill-down: a sub-group or an account, its balance split.
struct DetailLine {
    QString key;   // sub-group, or account code
    QString name;  // account name (second level)
    Paise debit, credit;
};
struct GroupDetail {
    QList<DetailLine> lines;
    Paise debit, credit;  // totals
};
inline constexpr const char* kNoSubGroup = "(No Sub-group)";
inline constexpr const char* kNotInMaster = "Not in Account Master";
// The sub-groups of a main group, by name; accounts without one form the
// line "(No Sub-group)". The group "Not in Account Master" holds the codes
// posted to but missing from the master, by code, under no sub-group.
GroupDetail subGroupsOf(const Session& s, const Period& period, const QString& mainGroup);
// The accounts of a sub-group across every main group, by code; for
// "(No Sub-group)" those of `mainGroup` without a sub-group.
GroupDetail accountsOf(const Session& s, const Period& period, const QString& subGroup, const QString& mainGroup = {});

// Balance sheet statement: GROUPCODE, GROUPLEVEL1, PAR_NAME, BALANCE of one
// exchange as on a date, by group, sub-group and name; accounts posted to
// but missing from the master under the group "Not in Account Master", by code.
report::RowSource balanceSheetRows(const Session& s, const QString& exchange, const QDate& asOn);

// Profit and loss statement: MAINHEAD, AC_NAME, BAL of the Revenue and
// Expenditure accounts without their opening lines, by head and name; then
// the codes missing from the master, by code under "Not in Account Master"
// with their balance (credit positive), which the result leaves out.
report::RowSource profitLossRows(const Session& s, const QString& exchange, const QDate& asOn);
// Its net result: a profit positive.
Paise profitLossResult(const Session& s, const QString& exchange, const QDate& asOn);

}  // namespace velto::accounts
