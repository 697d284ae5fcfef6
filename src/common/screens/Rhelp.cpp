/*
 * Fills the shared branch look-up with the region list's captions and columns, and copies the
 * picked row's code and name into the results that answer() hands over by name.
 */
#include "Rhelp.h"

namespace velto {

// ZONE, the fourth heading, has no width of its own: PickList reads a width missing from the list
// as 0 and leaves that column at the grid's default.
Rhelp::Rhelp(Session& session, QWidget* parent)
    : BranchUnitHelp(session,
                     {.list = BranchList::Regions,
                      .caption = QStringLiteral("Region Help"),
                      .searchLabel = QStringLiteral("Search"),
                      .headings = {QStringLiteral(" "), QStringLiteral("REGIONCODE"), QStringLiteral("REGIONDESC"),
                                   QStringLiteral("ZONE")},
                      .widthsTwips = {300, 1000, 3500},
                      .closeCaption = QStringLiteral("Close"),
                      .closeTip = QStringLiteral("Close")},
                     parent) {
    setObjectName(QStringLiteral("Rhelp"));
}

void Rhelp::take(int index) {
    v_Rcode = listed(index).code;
    v_Rname = listed(index).name;
}

void Rhelp::clearResults() {
    v_Rcode.clear();
    v_Rname.clear();
}

ScreenAnswer Rhelp::answer() const {
    return {picked(), {{QStringLiteral("v_Rcode"), v_Rcode}, {QStringLiteral("v_Rname"), v_Rname}}};
}

}  // namespace velto
