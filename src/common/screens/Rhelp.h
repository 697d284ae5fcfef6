#pragma once

#include "BranchUnitHelp.h"

namespace velto {

// "Region Help": picks a region of REGIONMASTER by the beginning of its description.
class Rhelp : public BranchUnitHelp {
    Q_OBJECT
public:
    explicit Rhelp(Session& session, QWidget* parent = nullptr);

    QString v_Rcode;  // REGIONCODE
    QString v_Rname;  // REGIONDESC

    enum Column { PickColumn = kPickColumn, CodeColumn, NameColumn, ZoneColumn };

    ScreenAnswer answer() const override;

protected:
    void take(int index) override;
    void clearResults() override;
};

}  // namespace velto
