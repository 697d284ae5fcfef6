#pragma once

#include "Session.h"

#include <optional>

namespace velto {

// The lists the look-ups of the branch organisation pick from: branches,
// sub-branches, relationship managers (and team leaders) and regions.
enum class BranchList { Branches, SubBranches, Rms, Regions };

// One listed row: its code and name, and the third column the list shows
// (a branch's active flag, an RM's mobile number, a region's zone; nothing
// for a sub-branch). NULL comes back as empty text.
struct BranchListRow {
    QString code, name, detail;
};

// The rows of `list`: every one without a search, or those whose searched
// column (a branch's code, the name of the others) begins with `search`,
// letter case counting. An empty search lists the rows that have a value
// there, but for sub-branches, where it adds no condition. Sub-branches come
// by name, only those with a code and, with `branch` given, only that
// branch's; the others by code.
QList<BranchListRow> listBranchUnits(const Session& s, BranchList list, const std::optional<QString>& search,
                                     const QString& branch = {});

}  // namespace velto
