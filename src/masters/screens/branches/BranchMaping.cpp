#include "BranchMaping.h"

#include "common/screens/BRHELP.h"
#include "common/screens/RMTLhelp.h"
#include "common/screens/Rhelp.h"
#include "common/screens/ScreenKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::masters {

BranchMaping::BranchMaping(Session& session, const QString& code, QWidget* parent)
    : MappingWindow(session, QStringLiteral("Region"), parent) {
    setObjectName(QStringLiteral("BranchMaping"));
    Frame1 = new QGroupBox(QStringLiteral("Select"), this);
    Option1 = new QRadioButton(QStringLiteral("Region"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("RM"), Frame1);
    Option1->setChecked(true);
    auto* options = new QHBoxLayout(Frame1);
    options->addWidget(Option1);
    options->addWidget(Option2);
    top()->addWidget(Frame1);
    // Listed units belong to the kind they were listed under: another kind
    // starts afresh, so that a region code is never saved as an RM.
    connect(Option1, &QRadioButton::toggled, this, [this](bool region) {
        Label1->setText(region ? QStringLiteral("Region") : QStringLiteral("RM"));
        restart();
    });
    start();
    Text1->setText(code);
}

MappingTarget BranchMaping::target() const {
    return Option1->isChecked() ? MappingTarget::BranchRegion : MappingTarget::BranchRm;
}

std::optional<QString> BranchMaping::pickTarget() {
    if (Option1->isChecked()) {
        Rhelp help(session_, this);
        if (ui::runModal(help) == QDialog::Accepted)
            return help.v_Rcode;
        return std::nullopt;
    }
    RMTLhelp help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted)
        return help.v_RMcode;
    return std::nullopt;
}

std::optional<MappedUnit> BranchMaping::pickUnit() {
    BRHELP help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return std::nullopt;
    return MappedUnit{help.v_brcode, help.v_Name};
}

}  // namespace velto::masters
