/*
 * Puts statement rows on a report layout and picks the printer and paper for it. The request's
 * kind decides the layout, the text format and the printer; the rows come from
 * marginStatementRows() or, for a single client's statement, from the caller.
 */
#include "MarginStatement.h"

namespace velto::margin {

namespace {

// Both ways to a statement end here, so layout, company heading and rows are set alike. The row
// source is moved in.
std::shared_ptr<report::Report> laidOut(const Session& s, const MarginStatementRequest& r, report::RowSource rows) {
    auto out = std::make_shared<report::Report>(report::namedLayout(statementLayoutName(r)));
    out->setText(QStringLiteral("company"), s.vars.companyName);
    out->setDataSource(std::move(rows));
    return out;
}

}  // namespace

report::TextExport statementText(const MarginStatementRequest& r) {
    switch (r.kind) {
    case StatementKind::Report1:
    case StatementKind::Report3:
        // The page length is shared with Report2, but the pitch comes from the request's rules
        // because it differs by exchange.
        return {.linesPerPage = kStatementListText.linesPerPage,
                .charactersPerInch = r.rules.report1And3CharactersPerInch};
    case StatementKind::Report2:
        return kStatementListText;
    case StatementKind::DailyMargin:
        break;
    }
    return kDailyMarginText;
}

QString statementLayoutName(const MarginStatementRequest& r) {
    switch (r.kind) {
    case StatementKind::Report1:
        return QStringLiteral("MG13Rep");
    case StatementKind::Report2:
        return QStringLiteral("MG13Rep1");
    case StatementKind::Report3:
        return QStringLiteral("MG13Rep_3");
    case StatementKind::DailyMargin:
        break;
    }
    // Reached for "Daily Margin", whose layout names are rules of the request and not fixed here.
    return r.newForm ? r.rules.newDailyMarginLayout : r.rules.plainDailyMarginLayout;
}

const QStringList& statementPrinters() { return report::kDotMatrixAndPlotterPrinters; }

PreparedStatement prepareMarginStatement(const Session& s, const MarginStatementRequest& r,
                                         const std::vector<report::PrinterInfo>& installed) {
    // The printer starts empty, which leaves the current one in use unless a branch below chooses
    // another.
    PreparedStatement out{laidOut(s, r, marginStatementRows(s, r)), {}};
    if (r.kind != StatementKind::DailyMargin) {
        out.printer = report::choosePrinter(*out.report, statementPrinters(), false, installed);
        // The stationery whether or not one of the printers is there.
        out.report->setUserPaperSize(2400, 3500);
    } else if (r.dailyMarginOnListPrinter) {
        out.printer = report::choosePrinter(*out.report, statementPrinters(), false, installed);
    }
    return out;
}

std::shared_ptr<report::Report> dailyMarginStatement(const Session& s, const MarginStatementRequest& r,
                                                     report::RowSource rows) {
    // Works on a copy with the kind replaced, so a request made for one of the lists still gets
    // the client's layout.
    MarginStatementRequest daily = r;
    daily.kind = StatementKind::DailyMargin;
    return laidOut(s, daily, std::move(rows));
}

}  // namespace velto::margin
