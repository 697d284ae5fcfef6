/*
 * Sets up the shared BranchUnitHelp window for sub-branches and keeps the code and name of the
 * picked one, which answer hands on as named values.
 */
#include "subbranchhelp.h"

namespace velto {

// The base class is constructed before `branch`, so it is given the parameter and not the member.
subbranchhelp::subbranchhelp(Session& session, const QString& mainBranch, QWidget* parent)
    : BranchUnitHelp(session,
                     {.list = BranchList::SubBranches,
                      .caption = QStringLiteral("Sub Branch Help "),
                      .searchLabel = QStringLiteral("Sub Branch Name"),
                      .headings = {QStringLiteral("Code"), QStringLiteral("Name")},
                      .widthsTwips = {1000, 3000},
                      .blankPickColumn = false,
                      .upperCase = false,
                      .enter = EnterInSearch::Nothing,
                      .focusOnSearch = true,
                      .closeCaption = QStringLiteral("Exit(Esc)"),
                      .closeTip = {}},
                     parent, mainBranch),
      branch(mainBranch) {
    setObjectName(QStringLiteral("subbranchhelp"));
}

void subbranchhelp::take(int index) {
    SubBranch = listed(index).code;
    SubBranchname = listed(index).name;
}

void subbranchhelp::clearResults() {
    SubBranch.clear();
    SubBranchname.clear();
}

// Both names are in the answer even when nothing was picked; the first value, picked(), tells the
// two cases apart.
ScreenAnswer subbranchhelp::answer() const {
    return {picked(), {{QStringLiteral("SubBranch"), SubBranch}, {QStringLiteral("SubBranchname"), SubBranchname}}};
}

}  // namespace velto
