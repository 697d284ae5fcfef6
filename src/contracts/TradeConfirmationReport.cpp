#include "TradeConfirmationReport.h"

namespace velto::contracts {

std::shared_ptr<report::Report> showcoconf(const Session& s, const ConfirmationRequest& request,
                                           const ConfirmationLayout& layout) {
    auto r = std::make_shared<report::Report>(
        report::namedLayout(layout.dateContractWise ? QStringLiteral("COCONFIRM") : QStringLiteral("COCONFIRMDATE")));
    if (layout.dateContractWise) {
        r->setNewPageAfter(QStringLiteral("GroupFooterSection1"), layout.pageBreak);
        r->setText(QStringLiteral("DRANGE"), QStringLiteral("From %1 To %2")
                                                 .arg(request.from.toString(QStringLiteral("dd-MM-yyyy")),
                                                      request.to.toString(QStringLiteral("dd-MM-yyyy"))));
    }
    auto rows = TradeConfirmationQuery(s, request).open(s.db());
    r->setDataSource(rows);
    return r;
}

}  // namespace velto::contracts
