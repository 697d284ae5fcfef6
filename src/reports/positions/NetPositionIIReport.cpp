/*
 * Lays out the net position as a printable report: the mode picks the layout and the title, the
 * printer is chosen from those installed, and the query's rows become the data source.
 */
#include "NetPositionIIReport.h"

#include "common/Session.h"
#include "platform/reports/ReportSite.h"

namespace velto::reports::positions {

std::shared_ptr<report::Report> netPositionIIReport(const Session& session, const NetPositionIIRequest& request,
                                                    const std::vector<report::PrinterInfo>& installed) {
    const auto day = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    auto r = std::make_shared<report::Report>(
        report::namedLayout(request.asOn ? QStringLiteral("COMNETPOSNEW") : QStringLiteral("conetposdtnew")));
    r->setText(QStringLiteral("company"), session.vars.companyName);
    r->setText(
        QStringLiteral("title"),
        request.asOn
            ? QStringLiteral("Client Wise Net Position As On %1").arg(day(request.dateFrom))
            : QStringLiteral("Client Wise Net Position From %1 To %2").arg(day(request.dateFrom), day(request.dateTo)));
    // The rates shown are those of closingDate, which may differ from the position's own dates.
    r->setText(QStringLiteral("exchange"),
               QStringLiteral("Exchange : %1   Closing Rates of %2").arg(request.exchange, day(request.closingDate)));
    // Only the range layout is given this text; it is set empty when closed positions are listed
    // too.
    if (!request.asOn)
        r->setText(QStringLiteral("openPosition"), request.openOnly ? QStringLiteral("Open Position Only") : QString());
    report::choosePrinter(*r, report::kDotMatrixPrinters, true, installed);
    // The same request drives heading and rows, so the two agree on mode and dates.
    r->setDataSource(netPositionII(session, request).rows(session));
    return r;
}

}  // namespace velto::reports::positions
