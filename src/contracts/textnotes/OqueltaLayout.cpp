#include "FirmLayouts.h"
#include "contracts/NoteNumbers.h"

#include <cmath>

namespace velto::contracts::textnote {

namespace {

// Values only, far right on the condensed stationery, the number and date below them.
QStringList header(const TextNote& n) {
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

QString tradeLine(const TextTrade& t) {
    return FixedLine()
        .left(t.orderNo.right(16), 16)
        .spaces(4)
        .left(t.orderTime, 10)
        .left(t.tradeNo.left(16), 16)
        .spaces(2)
        .left(t.tradeTime, 15)
        .left(t.securityName.left(24), 26)
        .right(plainForm(std::abs(t.quantity) / t.lot), 6)
        .spaces(8)
        .left(side(t), 9)
        .right(price(t.price), 7)
        .right(amount(t.value()), 16)
        .right(amount(t.brokerage), 9)
        .right(amount(t.serviceTax), 12)
        .right(amount(t.net()), 17);
}

}  // namespace

TextNoteLayout oquelta() {
    using Kind = ClosingStep::Kind;
    TextNoteLayout l = inLots(QStringLiteral("OQUELTA"));
    // Condensed print is switched on for the file and off at its end.
    l.fileStart = {QStringLiteral("\x0F")};
    l.fileEnd = {QStringLiteral("\x12")};
    l.headerBlanks = 5;
    l.breakBlanksAfterFormFeed = 0;
    l.header = header;
    l.tradeLine = tradeLine;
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
    l.dailyMtmBillsOnly = true;
    return l;
}

}  // namespace velto::contracts::textnote
