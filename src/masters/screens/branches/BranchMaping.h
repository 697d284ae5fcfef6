#pragma once

#include "MappingWindow.h"

class QGroupBox;
class QRadioButton;

namespace velto::masters {

// "Mapping" of branches to a region or to an RM (whose clients follow).
class BranchMaping : public MappingWindow {
    Q_OBJECT
public:
    // `code`: the region code the region master presets (the list stays
    // empty until the field is left or the look-up used).
    BranchMaping(Session& session, const QString& code = {}, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;      // "Select"
    QRadioButton* Option1 = nullptr;  // "Region"
    QRadioButton* Option2 = nullptr;  // "RM"

protected:
    MappingTarget target() const override;
    std::optional<QString> pickTarget() override;
    std::optional<MappedUnit> pickUnit() override;
};

}  // namespace velto::masters
