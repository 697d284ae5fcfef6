/*
 * Lets the user map sub-branches to an RM: MappingWindow drives the work and calls back here for
 * the two look-ups, where a cancelled one yields nullopt.
 */
#include "SubBranchMaping.h"

#include "common/screens/RMTLhelp.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/subbranchhelp.h"

namespace velto::masters {

SubBranchMaping::SubBranchMaping(Session& session, QWidget* parent)
    : MappingWindow(session, QStringLiteral("RM Code"), parent) {
    setObjectName(QStringLiteral("SubBranchMaping"));
    start();
}

std::optional<QString> SubBranchMaping::pickTarget() {
    RMTLhelp help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted)
        return help.v_RMcode;
    return std::nullopt;
}

std::optional<MappedUnit> SubBranchMaping::pickUnit() {
    // Given no branch code, unlike the same look-up in subbrmaint, which passes the branch on its
    // screen.
    subbranchhelp help(session_, {}, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return std::nullopt;
    return MappedUnit{help.SubBranch, help.SubBranchname};
}

}  // namespace velto::masters
