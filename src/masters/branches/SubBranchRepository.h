#pragma once

#include "Deletion.h"

#include <optional>

namespace velto::masters {

// A sub-branch of a branch, a row of BRANCHMST_SUB, keyed by the branch's
// code (MAINCODE) and its own (SUBCODE): one code may stand under two branches.
struct SubBranch {
    QString branch, code, name, manager, add1, add2, add3, add4, phones, mail;
    QString active;  // "Enable": "Y" or "N"; may be empty in older rows
    QString rmCode;
    bool directClient = false;
};

class SubBranchRepository {
public:
    explicit SubBranchRepository(const Session& s) : s_(s) {}

    std::optional<SubBranch> find(const QString& branch, const QString& code) const;
    // Adds the sub-branch, or overwrites every value of the one of its two
    // codes, empty ones included; true when it was added.
    bool save(const SubBranch& subBranch) const;
    // Deletes the sub-branch unless a client of its branch is given it.
    Deletion remove(const QString& branch, const QString& code) const;

private:
    const Session& s_;
};

}  // namespace velto::masters
