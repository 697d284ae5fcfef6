#pragma once

#include "BranchUnitHelp.h"

namespace velto {

// "Branch List": picks a branch of BRANCHMST by the beginning of its code.
// Opened by name too; its answer gives "v_brcode" and "v_Name".
class BRHELP : public BranchUnitHelp {
    Q_OBJECT
public:
    explicit BRHELP(Session& session, QWidget* parent = nullptr);

    QString v_brcode;  // CODE
    QString v_Name;    // NAME

    enum Column { PickColumn = kPickColumn, CodeColumn, NameColumn, ActiveColumn };

    ScreenAnswer answer() const override;

protected:
    void take(int index) override;
    void clearResults() override;
};

}  // namespace velto
