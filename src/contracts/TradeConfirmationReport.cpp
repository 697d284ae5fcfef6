/*
 * Prepares the printed confirmation: it loads the named layout, sets the page break and hands the
 * rows of TradeConfirmationQuery to the report. One flag picks both the layout and the footer
 * section that carries the break, as the section's name differs between the two.
 */
#include "TradeConfirmationReport.h"

namespace velto::contracts {

std::shared_ptr<report::Report> showcoconf(const Session& s, const ConfirmationRequest& request,
                                           const ConfirmationLayout& layout) {
    auto r = std::make_shared<report::Report>(
        report::namedLayout(layout.dateContractWise ? QStringLiteral("COCONFIRM") : QStringLiteral("COCONFIRMDATE")));
    // "Page Break" starts each client on a page of his own.
    r->setNewPageAfter(layout.dateContractWise ? QStringLiteral("GroupFooterSection1") : QStringLiteral("GroupFooter1"),
                       layout.pageBreak);
    // DRANGE is filled for the COCONFIRM layout alone.
    if (layout.dateContractWise) {
        r->setText(QStringLiteral("DRANGE"), QStringLiteral("From %1 To %2")
                                                 .arg(request.from.toString(QStringLiteral("dd-MM-yyyy")),
                                                      request.to.toString(QStringLiteral("dd-MM-yyyy"))));
    }
    auto rows = TradeConfirmationQuery(s, request).open(s.db());
    r->setDataSource(rows);
    return r;
}

}  // namespace velto::contracts
