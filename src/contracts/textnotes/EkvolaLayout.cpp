/*
 * Builds the EKVOLA and WOZALI note layouts and the pieces they share with other firms' layouts. A
 * layout is a value that carries its header function, its trade line columns and an ordered list
 * of closing steps. inLots supplies the common base, and each firm's function then replaces or
 * adds what differs.
 */
#include "FirmLayouts.h"

namespace velto::contracts::textnote {

QStringList ekvolaHeader(const TextNote& n) {
    // A fresh line for each call, since FixedLine's methods change the line they are called on.
    // The dealing address starts after 70 characters on all three lines (10+30+30, then 10+60),
    // unless a longer value pushes it right.
    const auto margin = [] { return FixedLine().spaces(10); };
    return QStringList{
               margin()
                   .left(n.actualCode, 30)
                   .spaces(30)
                   .text(QStringLiteral("DEALING ADDRESS :"))
                   .spaces(44)
                   .text(n.contNo),
               margin().left(n.name.trimmed(), 60).left(n.branchAddress[0].trimmed(), 60).text(dateText(n.day)),
               margin().left(joinedPair(n.address[0], n.address[1]), 60).left(n.branchAddress[1].trimmed(), 60),
           } +
           addressFoot(n);
}

TextNoteLayout inLots(const QString& name) {
    TextNoteLayout l = thirteenLinePage(name);
    l.header = ekvolaHeader;
    using namespace piece;
    l.tradePieces = TradePieces{last(Field::OrderNo, 16, 16),   blanks(2),           left(Field::OrderTime, 10),
                                first(Field::TradeNo, 16, 16),  blanks(2),           left(Field::TradeTime, 15),
                                first(Field::Security, 24, 24), left(Field::Side, 9)} +
                    figures(Field::Lots);
    l.lots = true;
    // ekvolaHeader reads the branch address, so the branch rows must be there. A layout that swaps
    // the header afterwards still inherits both flags.
    l.needsBranch = l.needsSettings = true;
    return l;
}

QStringList chargeBlock(const TextNote& n, int indent, const QString& stampLabel) {
    const TextNoteBills& b = n.bills;
    // Caption and width together set where a figure ends: 20+15 for the brokerage and 28+7 for the
    // transaction charge both give 35 characters after the indent. The tax line's width of 1 adds
    // no padding, so its figure follows the caption directly.
    const auto labelled = [indent](const char* label) { return FixedLine().spaces(indent).text(QLatin1String(label)); };
    return {
        labelled(" Brokerage          ").right(amount(b.brokerage), 15),
        labelled(" Turnsaction Chrg.          ").right(amount(b.transactionCharge), 7),
        labelled(" Stax on Turnsaction Chrg.     ").right(amount(b.transactionTax), 1),
        FixedLine().spaces(indent).text(stampLabel).right(amount(b.stamp), 14),
    };
}

// Pass the same indent as to chargeBlock: the service tax then ends at 20+15 = 35, under the
// brokerage.
QStringList taxAndNet(const TextNote& n, int indent) {
    return {
        FixedLine().spaces(indent).text(QStringLiteral(" Service Tax        ")).right(amount(n.bills.serviceTax), 15),
        FixedLine().spaces(indent).text(QStringLiteral(" Net Ammount          ")).right(amount(n.bills.net), 14),
    };
}

namespace {

QStringList stampedSummary(const TextNote& n, const TextNoteTotals& t) {
    QStringList lines = brokerageSummary(n, t);
    // Extends the third summary line in place, so brokerageSummary must return at least three
    // lines.
    lines[2] =
        FixedLine().text(lines[2]).text(QStringLiteral("      Stamp Duty     ")).right(amount(n.bills.stamp), 19);
    return lines;
}

}  // namespace

TextNoteLayout ekvola() {
    using Kind = ClosingStep::Kind;
    TextNoteLayout l = inLots(QStringLiteral("EKVOLA"));
    // The order of the steps matters: the quantities stand before StopWithoutTaxes, and the
    // charges and service tax behind it. No net line follows the charges here.
    l.closing = ruleAndQuantities(true, Kind::Unchecked);
    l.closing << ClosingStep{Kind::StopWithoutTaxes} << ClosingStep{Kind::Check} << blankStep(Kind::Line)
              << step(Kind::Line,
                      [](const TextNote& n, const TextNoteTotals&) {
                          return chargeBlock(n, 25, QStringLiteral(" Other Charges          "));
                      })
              << step(Kind::Unchecked, [](const TextNote& n, const TextNoteTotals&) {
                     return QStringList{
                         captioned(QStringLiteral(" Service Tax     ")).right(amount(n.bills.serviceTax), 15)};
                 });
    l.withoutTaxes = true;
    return l;
}

TextNoteLayout wozali() {
    using Kind = ClosingStep::Kind;
    TextNoteLayout l = inLots(QStringLiteral("WOZALI"));
    l.closing = ruleAndQuantities(true, Kind::Line) << blankStep(Kind::Line) << chargeSummary(stampedSummary);
    return l;
}

}  // namespace velto::contracts::textnote
