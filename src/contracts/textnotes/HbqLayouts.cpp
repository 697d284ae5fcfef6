/*
 * Builds three layouts on the market-lot base, each replacing its header, trade line and closing
 * steps. The closings share one sequence, in which the stamp caption, the indent and the last
 * group of lines vary. The page spacing is set by each layout for itself.
 */
#include "FirmLayouts.h"

// HBQ, QJ and QVJ: the client alone in the header, the day's bills in a
// block of charges whose lines count in groups.
namespace velto::contracts::textnote {

namespace {

using Kind = ClosingStep::Kind;
using namespace piece;

QList<ClosingStep> chargeGroups(const QString& stampLabel, int indent,
                                std::function<QStringList(const TextNote&)> lastGroup) {
    // The steps are stored in the layout and run after this function has returned, so they hold
    // their own copies of the caption, the indent and the last group's function. References to the
    // parameters would dangle by then.
    return ruleAndQuantities(true, Kind::Line)
           << blankStep(Kind::Line)
           << step(Kind::Line,
                   [stampLabel, indent](const TextNote& n, const TextNoteTotals&) {
                       return chargeBlock(n, indent, stampLabel);
                   })
           << step(Kind::Unchecked, [lastGroup = std::move(lastGroup)](const TextNote& n, const TextNoteTotals&) {
                  return lastGroup(n);
              });
}

QStringList hbqHeader(const TextNote& n) {
    // Contract number and date stand below each other, both after 10+60+68 = 138 characters, on
    // the two address lines.
    const auto margin = [] { return FixedLine().spaces(10); };
    return {
        margin().left(n.actualCode, 30),
        margin().left(n.name.trimmed(), 60),
        margin().left(joinedPair(n.address[0], n.address[1]), 60).spaces(68).text(n.contNo),
        margin().left(joinedPair(n.address[2], n.address[3]), 60).spaces(68).text(dateText(n.day)),
        FixedLine().spaces(30).left(n.itaxNo, 116),
    };
}

QStringList qjHeader(const TextNote& n) {
    // Here the number and date share the first two lines: 10+30+94 and 10+60+64 both put them
    // after 134 characters. A change to one width needs the opposite change in the blanks beside
    // it.
    const auto margin = [] { return FixedLine().spaces(10); };
    return {
        margin().left(n.actualCode, 30).spaces(94).text(n.contNo),
        margin().left(n.name.trimmed(), 60).spaces(64).text(dateText(n.day)),
        margin().left(joinedPair(n.address[0], n.address[1]), 60),
        margin().left(joinedPair(n.address[2], n.address[3]), 60),
        FixedLine().spaces(30).left(n.itaxNo, 116),
    };
}

QStringList qvjHeader(const TextNote& n) {
    // Code and name are both padded to 65, so the same 68 blanks bring number and date to 143. The
    // tax number starts at the margin of 10, not after 30 blanks as in the two headers above.
    const auto margin = [] { return FixedLine().spaces(10); };
    return {
        margin().left(n.actualCode, 65).spaces(68).text(n.contNo),
        margin().left(n.name.trimmed(), 65).spaces(68).text(dateText(n.day)),
        margin().left(joinedPair(n.address[0], n.address[1]), 60),
        margin().left(joinedPair(n.address[2], n.address[3]), 60),
        margin().left(n.itaxNo, 60),
    };
}

}  // namespace

// inLots must come first, as it returns a whole layout with EKVOLA's header and trade line, which
// the lines below overwrite.
TextNoteLayout hbq() {
    TextNoteLayout l = inLots(QStringLiteral("HBQ"));
    l.headerBlanks = 8;
    l.endFootBlanks = 8;
    l.header = hbqHeader;
    l.tradePieces = TradePieces{blanks(4),
                                last(Field::OrderNo, 16, 16),
                                blanks(4),
                                left(Field::OrderTime, 14),
                                first(Field::TradeNo, 16, 16),
                                left(Field::TradeTime, 15),
                                first(Field::Security, 24, 32),
                                left(Field::Side, 9)} +
                    figures(Field::Lots);
    // The indent is given twice, once for the charge block and once for the tax and net, and the
    // two must agree. With 25, the brokerage, stamp duty and service tax figures end after 25+35 =
    // 60 characters.
    l.closing =
        chargeGroups(QStringLiteral(" Stamp Duty          "), 25, [](const TextNote& n) { return taxAndNet(n, 25); });
    return l;
}

TextNoteLayout qj() {
    TextNoteLayout l = inLots(QStringLiteral("QJ"));
    // Seven empty lines open the file, the same number as the blanks set for after a form feed.
    l.fileStart = QStringList(7, QString());
    l.breakBlanksAfterFormFeed = l.endBlanksAfterFormFeed = 7;
    l.header = qjHeader;
    // Lots stand before the side here, so the columns are listed singly and amounts() takes its
    // own widths in place of figures(). The field is still Lots, in keeping with the flag set by
    // inLots.
    l.tradePieces = TradePieces{last(Field::OrderNo, 8, 8), blanks(2),
                                left(Field::OrderTime, 12), first(Field::TradeNo, 16, 10),
                                left(Field::TradeTime, 13), first(Field::Security, 21, 16),
                                right(Field::Lots, 7),      blanks(7),
                                left(Field::Side, 9)} +
                    amounts(11, 18, 8, 8, 14);
    l.closing =
        chargeGroups(QStringLiteral(" Stamp Duty          "), 25, [](const TextNote& n) { return taxAndNet(n, 25); });
    return l;
}

TextNoteLayout qvj() {
    TextNoteLayout l = inLots(QStringLiteral("QVJ"));
    // Two empty lines at the start of the file, against five blanks after a form feed; the two
    // settings are independent.
    l.fileStart = QStringList(2, QString());
    l.headerBlanks = 8;
    l.endFootBlanks = 8;
    l.breakBlanksAfterFormFeed = l.endBlanksAfterFormFeed = 5;
    l.header = qvjHeader;
    l.tradePieces = TradePieces{blanks(4),
                                last(Field::OrderNo, 16, 16),
                                blanks(1),
                                left(Field::OrderTime, 11),
                                first(Field::TradeNo, 16, 16),
                                left(Field::TradeTime, 12),
                                first(Field::Security, 24, 8),
                                right(Field::Lots, 17),
                                blanks(10),
                                left(Field::Side, 7)} +
                    amounts(12, 16, 13, 8, 19);
    // The last group has three lines, the tax on the other charges coming before the service tax
    // and net. Its caption and figure take 23+15 = 38 characters, as the "Other Charges" line
    // takes 24+14, so both end after 31+38 = 69.
    l.closing = chargeGroups(QStringLiteral(" Other Charges          "), 31, [](const TextNote& n) {
        return QStringList{FixedLine()
                               .spaces(31)
                               .text(QStringLiteral(" Stax on Other Charges "))
                               .right(amount(n.bills.stampTax), 15)} +
               taxAndNet(n, 31);
    });
    return l;
}

}  // namespace velto::contracts::textnote
