/*
 * Builds the FUXAN layout, which starts from the plain thirteen-line page and not from the
 * market-lot base, so its quantities are in units. Its header and charges functions are stored in
 * the layout and called later with the note to print.
 */
#include "FirmLayouts.h"

namespace velto::contracts::textnote {

namespace {

// The client beside the dealing office and the compliance officer.
QStringList header(const TextNote& n) {
    // The three officer captions line up after 101 characters: 10+30+30+17+14 on the first line,
    // 10+60+31 on the other two. The contract number then starts after 141 and the date after 137,
    // as long as no value outgrows its width.
    const auto margin = [] { return FixedLine().spaces(10); };
    return QStringList{
               margin()
                   .left(n.client, 30)
                   .spaces(30)
                   .text(QStringLiteral("DEALING ADDRESS :"))
                   .spaces(14)
                   .text(QStringLiteral("COMP_NAME :"))
                   .left(n.officer.name.trimmed(), 21)
                   .spaces(8)
                   .text(n.contNo),
               margin()
                   .left(n.name.trimmed(), 60)
                   .left(n.branchAddress[0].trimmed(), 31)
                   .text(QStringLiteral("COMP_EMAIL :"))
                   .left(n.officer.email.trimmed(), 21)
                   .spaces(3)
                   .text(dateText(n.day)),
               margin()
                   .left(joinedPair(n.address[0], n.address[1]), 60)
                   .left(n.branchAddress[1].trimmed(), 31)
                   .text(QStringLiteral("COMP_NO :"))
                   .left(n.officer.contactNo.trimmed(), 21),
           } +
           addressFoot(n);
}

// Every bill of the day on the exchange: the transaction charge, its tax and
// the stamp duty stand beside the totals; the net takes off the brokerage and
// its tax.
QStringList charges(const TextNote& n, const TextNoteTotals& t) {
    const TextNoteBills& b = n.bills;
    // The summary supplies the list, which must hold at least three lines: the first two are
    // replaced below, the third is kept and extended. The added captions and figures take 28+8 =
    // 36 characters on the first two lines and 14+21 = 35 on the third.
    QStringList lines = brokerageSummary(n, t);
    lines[0] = totalLine(QStringLiteral("          Total Purchase      "), t.purchases,
                         QStringLiteral(" Brokerage          "), b.brokerage, 15)
                   .spaces(5)
                   .text(QStringLiteral(" Turnsaction Chrg.          "))
                   .right(amount(b.transactionCharge), 8);
    lines[1] = totalLine(QStringLiteral("          Total Sale          "), t.sales,
                         QStringLiteral(" (-)Service Tax On Brok    "), b.serviceTax, 8)
                   .spaces(5)
                   .text(QStringLiteral(" Stax on Turnsaction Chrg.  "))
                   .right(amount(b.transactionTax), 8);
    lines[2] = FixedLine().text(lines[2]).spaces(5).text(QStringLiteral(" StampDuty    ")).right(amount(b.stamp), 21);
    return lines;
}

}  // namespace

TextNoteLayout fuxan() {
    using Kind = ClosingStep::Kind;
    TextNoteLayout l = thirteenLinePage(QStringLiteral("FUXAN"));
    l.header = header;
    using namespace piece;
    l.tradePieces =
        TradePieces{last(Field::OrderNo, 10, 12), left(Field::OrderTime, 10),     first(Field::TradeNo, 10, 16),
                    left(Field::TradeTime, 15),   first(Field::Security, 24, 24), left(Field::Side, 9)} +
        figures(Field::Units);
    l.closing = ruleAndQuantities(false, Kind::Line) << blankStep(Kind::Line) << chargeSummary(charges);
    // The header prints the branch address, so the branch rows have to be loaded; the settings
    // flag is not set here as it is in inLots.
    l.needsBranch = true;
    return l;
}

}  // namespace velto::contracts::textnote
