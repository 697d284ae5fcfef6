/*
 * Builds the layout that textNoteLayout files under "OQUELTA". The function starts from a shared
 * lots layout, overrides what differs, and gives the closing section as a list of steps. The
 * header is a plain function stored in the layout, and TextNoteWriter runs it again on each page
 * of a note.
 */
#include "FirmLayouts.h"

namespace velto::contracts::textnote {

namespace {

// Values only, far right on the condensed stationery, the number and date below them.
QStringList header(const TextNote& n) {
    // Each call starts a fresh line, so the values never run on from one another.
    const auto right = [] { return FixedLine().spaces(137); };
    return {
        right().left(n.actualCode, 30).spaces(30),
        right().left(n.name.trimmed(), 60),
        right().left(joinedPair(n.address[0], n.address[1]), 60),
        right().left(joinedPair(n.address[2], n.address[3]), 60),
        QString(),
        FixedLine().spaces(70).left(n.contNo, 5).spaces(15).text(dateText(n.day)),
        QString(),
        right().left(n.itaxNo, 116),
    };
}

}  // namespace

TextNoteLayout oquelta() {
    using Kind = ClosingStep::Kind;
    TextNoteLayout l = inLots(QStringLiteral("OQUELTA"));
    // Condensed print is switched on for the file and off at its end.
    l.fileStart = {QStringLiteral("\x0F")};
    l.fileEnd = {QStringLiteral("\x12")};
    l.headerBlanks = 5;
    // After a page break inside a note, the header follows the form feed line directly. The blanks
    // after a note's last form feed are a separate setting, endBlanksAfterFormFeed.
    l.breakBlanksAfterFormFeed = 0;
    l.header = header;
    using namespace piece;
    l.tradePieces = TradePieces{last(Field::OrderNo, 16, 16),
                                blanks(4),
                                left(Field::OrderTime, 10),
                                first(Field::TradeNo, 16, 16),
                                blanks(2),
                                left(Field::TradeTime, 15),
                                first(Field::Security, 24, 26),
                                right(Field::Lots, 6),
                                blanks(8),
                                left(Field::Side, 9)} +
                    amounts(7, 16, 9, 12, 17);
    // These six steps count as six body lines. The last is Unchecked, so a tax line that just
    // fills the page is followed by the foot, not by a break and an empty page.
    l.closing =
        ruleAndQuantities(true, Kind::Line)
        << blankStep(Kind::Line)
        << step(Kind::Line,
                [](const TextNote& n, const TextNoteTotals&) {
                    return QStringList{
                        captioned(QStringLiteral(" Brokerage          ")).right(amount(n.bills.brokerage), 15)};
                })
        << step(Kind::Unchecked, [](const TextNote& n, const TextNoteTotals&) {
               return QStringList{captioned(QStringLiteral(" Service Tax     ")).right(amount(n.bills.serviceTax), 15)};
           });
    // Both charges above then sum only bills whose number begins with DLYMTM.
    l.dailyMtmBillsOnly = true;
    return l;
}

}  // namespace velto::contracts::textnote
