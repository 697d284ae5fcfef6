/*
 * Describes one firm's stationery as a TextNoteLayout: blank and page line counts, a function for
 * the header lines, the columns of the trade line and the closing steps.
 */
#include "FirmLayouts.h"

namespace velto::contracts::textnote {

namespace {

QStringList header(const TextNote& n) {
    // Each call starts a fresh line, since adding text to a FixedLine changes it.
    const auto indented = [] { return FixedLine().spaces(30); };
    // The date starts after 30 + 120 = 150 characters, right under the contract number, as long as
    // the name fits in 120.
    return {
        FixedLine().spaces(150).text(n.contNo),
        indented().left(n.name.trimmed(), 120).text(dateText(n.day)),
        indented().left(joinedPair(n.address[0], n.address[1]), 120),
        indented().left(joinedPair(n.address[2], n.address[3]), 110),
        indented().left(n.client, 16),
        indented().left(n.client, 16),
        indented().left(n.itaxNo, 116),
    };
}

}  // namespace

TextNoteLayout yibu() {
    using Kind = ClosingStep::Kind;
    TextNoteLayout l;
    l.name = QStringLiteral("YIBU");
    l.fileStart = QStringList(4, QString());
    l.headerBlanks = 4;
    l.pageLines = 17;
    l.breakFootBlanks = l.endFootBlanks = 7;
    l.breakDateIndent = 5;
    l.header = header;
    using namespace piece;
    // The columns take 96 characters up to the side and 59 for the amounts, 155 in all when the
    // values fit.
    l.tradePieces = TradePieces{left(Field::OrderNo, 19),
                                left(Field::OrderTime, 13),
                                first(Field::TradeNo, 6, 6),
                                left(Field::TradeTime, 13),
                                first(Field::Security, 27, 27),
                                right(Field::Units, 10),
                                blanks(4),
                                left(Field::Side, 4)} +
                    amounts(12, 13, 9, 9, 16);
    l.closing = ruleAndQuantities(false, Kind::Line) << blankStep(Kind::Line) << chargeSummary(brokerageSummary);
    l.dailyMtmBillsOnly = true;
    return l;
}

}  // namespace velto::contracts::textnote
