/*
 * Sets up the shared look-up frame for the branch list and keeps the code and name of the picked
 * row for the caller.
 */
#include "BRHELP.h"

namespace velto {

// Look's blankPickColumn and upperCase keep their default of true, so the blank first heading is
// the pick column and three text columns follow.
BRHELP::BRHELP(Session& session, QWidget* parent)
    : BranchUnitHelp(
          session,
          {.list = BranchList::Branches,
           .caption = QStringLiteral("Branch List"),
           .searchLabel = QStringLiteral("Search"),
           .headings = {QStringLiteral(" "), QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("ACTIVE")},
           .widthsTwips = {300, 3500},
           .enter = EnterInSearch::ToClose,
           .focusOnSearch = true,
           .closeCaption = QStringLiteral("Close"),
           .closeTip = QStringLiteral("Close")},
          parent) {
    setObjectName(QStringLiteral("BRHELP"));
}

void BRHELP::take(int index) {
    v_brcode = listed(index).code;
    v_Name = listed(index).name;
}

void BRHELP::clearResults() {
    v_brcode.clear();
    v_Name.clear();
}

// Callers find the values by these key texts, so the keys must stay even if a member is renamed.
ScreenAnswer BRHELP::answer() const {
    return {picked(), {{QStringLiteral("v_brcode"), v_brcode}, {QStringLiteral("v_Name"), v_Name}}};
}

}  // namespace velto
