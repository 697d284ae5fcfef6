/*
 * Fills the shared branch look-up with the RM/TL list's captions and columns, and copies the
 * picked row's code and name into the results that answer() hands over by name.
 */
#include "RMTLhelp.h"

namespace velto {

RMTLhelp::RMTLhelp(Session& session, QWidget* parent)
    : BranchUnitHelp(session,
                     {.list = BranchList::Rms,
                      .caption = QStringLiteral("RM/TL Help"),
                      .searchLabel = QStringLiteral("Search"),
                      .headings = {QStringLiteral(" "), QStringLiteral("RMCODE"), QStringLiteral("RMDESC"),
                                   QStringLiteral("MOBILENO")},
                      .widthsTwips = {300, 1000, 3500, 1000},
                      .closeCaption = QStringLiteral("Close"),
                      .closeTip = QStringLiteral("Close")},
                     parent) {
    setObjectName(QStringLiteral("RMTLhelp"));
}

void RMTLhelp::take(int index) {
    v_RMcode = listed(index).code;
    v_RMname = listed(index).name;
}

void RMTLhelp::clearResults() {
    v_RMcode.clear();
    v_RMname.clear();
}

// The picked() flag goes with the values because two empty strings alone would not tell a
// cancelled window from a row with blank columns.
ScreenAnswer RMTLhelp::answer() const {
    return {picked(), {{QStringLiteral("v_RMcode"), v_RMcode}, {QStringLiteral("v_RMname"), v_RMname}}};
}

}  // namespace velto
