/*
 * Turns the report's rows into text cells in a single pass, keeping one set of running totals for
 * the current branch and one for the whole report. A branch total is written when a row with
 * another branch arrives, and after the last row for the final branch, so rows of one branch must
 * come together. Headings, figures and cells share one column order, which has to be changed in
 * all three places at once.
 */
#include "PaymentGrid.h"

#include "platform/format/Format.h"

#include <array>

namespace velto::reports::paycontrol {

namespace {

// With the four text columns before them these make the seventeen cells of a row.
constexpr int kTotals = 13;  // "Op. Bal" to "Uncleared Cheque"
using Totals = std::array<double, kTotals>;

QString amount(double value) { return format::formatValue(value, QStringLiteral("0.00"), db::FieldKind::Number); }

// A figure shown as the database gives it, `empty` when it has none.
QString asItComes(const QVariant& value, const QString& empty) {
    // Null is told apart from 0 here: null gives the caller's text, while a stored 0 goes through
    // the plain form like any other number.
    return value.isNull() ? empty : format::plainForm(value.toDouble());
}

// The label takes the place of the group, and code and name stay empty, so the totals fall under
// the same columns as the data rows' figures.
PaymentGridRow totalRow(PaymentGridRowKind kind, const QString& branch, const QString& label, const Totals& totals) {
    PaymentGridRow row{kind, {branch, label, QString(), QString()}};
    for (double t : totals)
        row.cells << format::plainForm(t);
    return row;
}

}  // namespace

const QStringList& paymentGridHeadings() {
    static const QStringList headings{
        QStringLiteral("Branch"),      QStringLiteral("Group"),           QStringLiteral("Code"),
        QStringLiteral("Name"),        QStringLiteral("Op. Bal"),         QStringLiteral("Vou. Bal"),
        QStringLiteral("Profit Loss"), QStringLiteral("Net Bal"),         QStringLiteral("Initial Margin"),
        QStringLiteral("ShortMgn"),    QStringLiteral("Safety"),          QStringLiteral("MTM"),
        QStringLiteral("TurnOver"),    QStringLiteral("Exposure"),        QStringLiteral("Brokerage"),
        QStringLiteral("Debit days"),  QStringLiteral("Uncleared Cheque")};
    return headings;
}

PaymentGrid paymentControlGrid(const report::RowSource& rows, const QString& exchange) {
    PaymentGrid grid{QStringLiteral("Payment Control Report    ") + exchange, {}};
    const QStringList& f = rows.fields();
    // A field the source does not have gives index -1, for which value() returns an invalid
    // variant: it reads as 0 and counts as null. Columns that a kind of report lacks, such as
    // DEBIT_DAYS in Report II, thus need no special case.
    auto at = [&f](const QVariantList& v, const char* name) { return v.value(int(f.indexOf(QLatin1String(name)))); };
    Totals branchTotals{}, grandTotals{};
    QString branch;
    // Marks that no row has been seen yet. An empty branch name cannot serve for that, as a row's
    // branch may itself be empty.
    bool first = true;
    rows.open([&](const QVariantList& v) {
        const QString rowBranch = at(v, "BRANCH").toString();
        // The finished branch is closed before the new row is added; otherwise its total would
        // stand below, and include, the next branch's first row.
        if (!first && rowBranch != branch) {
            grid.rows.push_back(
                totalRow(PaymentGridRowKind::BranchTotal, branch, QStringLiteral("BranchNet:-"), branchTotals));
            branchTotals = {};
        }
        if (first || rowBranch != branch)
            branch = rowBranch;
        first = false;
        const double net = at(v, "NET_BAL").toDouble();
        // A margin of 0 gives a ratio of 0 instead of a division by zero. Net 1000 on margin 3000
        // shows 33.33, and three such rows total 99.99, not 100. The total is the sum of the
        // ratios, not the ratio of the totals.
        const double margin = at(v, "INITMARGIN").toDouble();
        // The cover ratio as shown, so that its total adds what the rows show.
        const double safety = format::leadingNumber(amount(margin != 0 ? net / margin * 100 : 0));
        // The order is that of the headings from "Op. Bal" on, since totals are added and printed
        // by index.
        const Totals figures{at(v, "OPBAL").toDouble(),
                             at(v, "VOUCHER").toDouble(),
                             at(v, "PROFIT_LOSS").toDouble(),
                             net,
                             margin,
                             net - margin,
                             safety,
                             at(v, "MTM").toDouble(),
                             at(v, "TURNOVER").toDouble(),
                             at(v, "EXPOSURE").toDouble(),
                             at(v, "BROK").toDouble(),
                             at(v, "DEBIT_DAYS").toDouble(),
                             at(v, "UNRELVOU").toDouble()};
        PaymentGridRow row{
            PaymentGridRowKind::Data,
            {at(v, "BRANCH").isNull() ? QString() : rowBranch,
             at(v, "GROUPCLIENT").isNull() ? QStringLiteral("**Not Def**") : at(v, "GROUPCLIENT").toString(),
             at(v, "PARTY_CD").toString(), at(v, "NAME").toString(), amount(figures[0]), amount(figures[1]),
             amount(figures[2]), amount(net), asItComes(at(v, "INITMARGIN"), QStringLiteral("0.00")),
             amount(figures[5]), amount(safety), amount(figures[7]), amount(figures[8]),
             asItComes(at(v, "EXPOSURE"), QStringLiteral("0.00")), amount(figures[10]),
             asItComes(at(v, "DEBIT_DAYS"), QStringLiteral("0")), asItComes(at(v, "UNRELVOU"), QStringLiteral("0"))}};
        grid.rows.push_back(row);
        for (int i = 0; i < kTotals; ++i) {
            branchTotals[i] += figures[i];
            grandTotals[i] += figures[i];
        }
    });
    // No later row closes the last branch, so it is done here. Without any row the flag is still
    // set and the grid stays without totals.
    if (!first) {
        grid.rows.push_back(
            totalRow(PaymentGridRowKind::BranchTotal, branch, QStringLiteral("BranchNet:-"), branchTotals));
        grid.rows.push_back(
            totalRow(PaymentGridRowKind::GrandTotal, QString(), QStringLiteral("Grand Total:-"), grandTotals));
    }
    return grid;
}

}  // namespace velto::reports::paycontrol
