/*
 * Fetches the trial rows, puts them in the order the layout groups by, and fills TRIALRP with them
 * and its four texts. The same list feeds the data and the difference, so the printed difference
 * belongs to the rows shown.
 */
#include "TrialReport.h"

namespace velto::accounts {

namespace {

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

report::RowSource trialBalanceData(const QList<TrialRow>& rows, const TrialRequest& r) {
    // As on 31-03-2007 both dates are that day. A period from 01-04-2006 to 31-03-2007 gives its
    // two ends, but with openings only both become 01-04-2006.
    const QDate first = r.period ? r.from : r.to;
    const QDate last = r.openingOnly ? first : r.to;
    std::vector<QVariantList> out;
    out.reserve(rows.size());
    for (const TrialRow& row : rows)
        out.push_back({r.exchange, r.period ? QStringLiteral("RANGE") : QStringLiteral("ASON"), first, last, row.code,
                       row.name, row.opening.amount(), row.debit.amount(), row.credit.amount(), row.gr, row.gr1,
                       row.gr2, row.finalDebit().amount(), row.finalCredit().amount()});
    // Values are matched to these names by position, so a new column has to go into both lists at
    // the same place.
    return report::RowSource::held(
        {QStringLiteral("EXCHANGE"), QStringLiteral("REPTYPE"), QStringLiteral("FDATE"), QStringLiteral("TDATE"),
         QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("OPBAL"), QStringLiteral("DEBIT"),
         QStringLiteral("CREDIT"), QStringLiteral("GR"), QStringLiteral("GR1"), QStringLiteral("GR2"),
         QStringLiteral("FINALDEBIT"), QStringLiteral("FINALCREDIT")},
        std::move(out));
}

// Adds whole paise and converts nothing on the way, so no rounding can show up as a difference.
Paise trialDifference(const QList<TrialRow>& rows) {
    Paise difference;
    for (const TrialRow& row : rows)
        difference += row.finalDebit() - row.finalCredit();
    return difference;
}

std::shared_ptr<report::Report> trialBalanceReport(const Session& s, const TrialRequest& r) {
    // trialRows sorts by two groups and name, which can scatter a third group within its
    // sub-group. The new sort has to come before trialBalanceData, which copies the rows in the
    // order it finds them.
    QList<TrialRow> rows = trialRows(s, r);
    // The layout groups and totals by the third group too: its rows come
    // together within their sub-group.
    sortTrialRows(rows, TrialOrder::ThreeGroupsName);
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("TRIALRP")));
    report->setDataSource(trialBalanceData(rows, r));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    QString title = r.period ? QStringLiteral("Trial Balance from %1 to %2").arg(dayText(r.from), dayText(r.to))
                             : QStringLiteral("Trial Balance as on %1").arg(dayText(r.to));
    if (r.openingOnly)
        title += QStringLiteral(" (Opening Only)");
    report->setText(QStringLiteral("title"), title);
    report->setText(QStringLiteral("exchange"), QStringLiteral("Exchange: ") + r.exchange);
    report->setText(QStringLiteral("difference"), trialDifference(rows).text());
    return report;
}

}  // namespace velto::accounts
