#pragma once

#include "BranchUnitHelp.h"

namespace velto {

// "Sub Branch Help ": picks a sub-branch of BRANCHMST_SUB by the beginning
// of its name, as typed (letter case counting): those of `branch`, or of
// every branch when it is empty. A click anywhere on a row, or Enter on the
// list, picks it.
class subbranchhelp : public BranchUnitHelp {
    Q_OBJECT
public:
    explicit subbranchhelp(Session& session, const QString& branch = {}, QWidget* parent = nullptr);

    const QString branch;   // MAINCODE of the listed sub-branches; empty: every branch
    QString SubBranch;      // SUBCODE
    QString SubBranchname;  // SUBNAME

    enum Column { CodeColumn = kPickColumn, NameColumn };

    ScreenAnswer answer() const override;

protected:
    void take(int index) override;
    void clearResults() override;
};

}  // namespace velto
