#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::masters {

// What a mapping attaches units to: branches to a region or to an RM,
// sub-branches to an RM. An RM given to a branch or sub-branch is given to
// its clients as well; a region touches no client.
enum class MappingTarget { BranchRegion, BranchRm, SubBranchRm };

struct MappedUnit {
    QString code, name;
};

// The mapping of branches (by CODE) or sub-branches (by SUBCODE alone: a
// code standing under two branches is one unit here) to a region or RM
// code. Each save and each clearing is one transaction: the units and their
// clients together, or nothing.
class BranchMapping {
public:
    BranchMapping(const Session& s, MappingTarget target) : s_(s), target_(target) {}

    // The units mapped to `code` now; none for an empty code.
    QList<MappedUnit> mapped(const QString& code) const;
    // The name of the unit `unit` (empty when it has none); nothing when
    // there is no such unit.
    std::optional<QString> unitName(const QString& unit) const;
    // Maps `units` to `code`; with an RM, their clients get it too, whatever
    // RM they had.
    void save(const QString& code, const QStringList& units) const;
    // Unmaps `units` where they are mapped to `code`; with an RM, their
    // clients whose RM is `code` lose it too, others keep theirs.
    void clear(const QString& code, const QStringList& units) const;

private:
    const Session& s_;
    MappingTarget target_;
};

}  // namespace velto::masters
