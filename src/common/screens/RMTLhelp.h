#pragma once

#include "BranchUnitHelp.h"

namespace velto {

// "RM/TL Help": picks a relationship manager or team leader of RMMASTER by
// the beginning of the name. Opened by name too; its answer gives
// "v_RMcode" and "v_RMname".
class RMTLhelp : public BranchUnitHelp {
    Q_OBJECT
public:
    explicit RMTLhelp(Session& session, QWidget* parent = nullptr);

    QString v_RMcode;  // RMCODE
    QString v_RMname;  // RMDESC

    enum Column { PickColumn = kPickColumn, CodeColumn, NameColumn, MobileColumn };

    ScreenAnswer answer() const override;

protected:
    void take(int index) override;
    void clearResults() override;
};

}  // namespace velto
