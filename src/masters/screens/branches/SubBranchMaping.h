#pragma once

#include "MappingWindow.h"

namespace velto::masters {

// "Mapping" of sub-branches to an RM, whose clients follow. A sub-branch
// code standing under two branches is mapped under both.
class SubBranchMaping : public MappingWindow {
    Q_OBJECT
public:
    explicit SubBranchMaping(Session& session, QWidget* parent = nullptr);

protected:
    MappingTarget target() const override { return MappingTarget::SubBranchRm; }
    std::optional<QString> pickTarget() override;
    std::optional<MappedUnit> pickUnit() override;
};

}  // namespace velto::masters
