#include "FirmLayouts.h"
#include "contracts/NoteNumbers.h"

#include <cmath>

// HBQ, QJ and QVJ: the client alone in the header, the day's bills in a
// block of charges whose lines count in groups.
namespace velto::contracts::textnote {

namespace {

using Kind = ClosingStep::Kind;

QList<ClosingStep> chargeGroups(const QString& stampLabel, int indent,
                                std::function<QStringList(const TextNote&)> lastGroup) {
    return ruleAndQuantities(true, Kind::Line)
           << blankStep(Kind::Line)
           << step(Kind::Line,
                   [stampLabel, indent](const TextNote& n, const TextNoteTotals&) {
                       return chargeBlock(n, indent, stampLabel);
                   })
           << step(Kind::Unchecked, [lastGroup](const TextNote& n, const TextNoteTotals&) { return lastGroup(n); });
}

QStringList hbqHeader(const TextNote& n) {
    const auto margin = [] { return FixedLine().spaces(10); };
    return {
        margin().left(n.actualCode, 30),
        margin().left(n.name.trimmed(), 60),
        margin().left(joinedPair(n.address[0], n.address[1]), 60).spaces(68).text(n.contNo),
        margin().left(joinedPair(n.address[2], n.address[3]), 60).spaces(68).text(dateText(n.day)),
        FixedLine().spaces(30).left(n.itaxNo, 116),
    };
}

QString hbqTradeLine(const TextTrade& t) {
    FixedLine line;
    line.spaces(4)
        .left(t.orderNo.right(16), 16)
        .spaces(4)
        .left(t.orderTime, 14)
        .left(t.tradeNo.left(16), 16)
        .left(t.tradeTime, 15)
        .left(t.securityName.left(24), 32)
        .left(side(t), 9);
    return tradeFigures(line, plainForm(std::abs(t.quantity) / t.lot), t);
}

QStringList qjHeader(const TextNote& n) {
    const auto margin = [] { return FixedLine().spaces(10); };
    return {
        margin().left(n.actualCode, 30).spaces(94).text(n.contNo),
        margin().left(n.name.trimmed(), 60).spaces(64).text(dateText(n.day)),
        margin().left(joinedPair(n.address[0], n.address[1]), 60),
        margin().left(joinedPair(n.address[2], n.address[3]), 60),
        FixedLine().spaces(30).left(n.itaxNo, 116),
    };
}

QString qjTradeLine(const TextTrade& t) {
    return FixedLine()
        .left(t.orderNo.right(8), 8)
        .spaces(2)
        .left(t.orderTime, 12)
        .left(t.tradeNo.left(16), 10)
        .left(t.tradeTime, 13)
        .left(t.securityName.left(21), 16)
        .right(plainForm(std::abs(t.quantity) / t.lot), 7)
        .spaces(7)
        .left(side(t), 9)
        .right(price(t.price), 11)
        .right(amount(t.value()), 18)
        .right(amount(t.brokerage), 8)
        .right(amount(t.serviceTax), 8)
        .right(amount(t.net()), 14);
}

QStringList qvjHeader(const TextNote& n) {
    const auto margin = [] { return FixedLine().spaces(10); };
    return {
        margin().left(n.actualCode, 65).spaces(68).text(n.contNo),
        margin().left(n.name.trimmed(), 65).spaces(68).text(dateText(n.day)),
        margin().left(joinedPair(n.address[0], n.address[1]), 60),
        margin().left(joinedPair(n.address[2], n.address[3]), 60),
        margin().left(n.itaxNo, 60),
    };
}

QString qvjTradeLine(const TextTrade& t) {
    return FixedLine()
        .spaces(4)
        .left(t.orderNo.right(16), 16)
        .spaces(1)
        .left(t.orderTime, 11)
        .left(t.tradeNo.left(16), 16)
        .left(t.tradeTime, 12)
        .left(t.securityName.left(24), 8)
        .right(plainForm(std::abs(t.quantity) / t.lot), 17)
        .spaces(10)
        .left(side(t), 7)
        .right(price(t.price), 12)
        .right(amount(t.value()), 16)
        .right(amount(t.brokerage), 13)
        .right(amount(t.serviceTax), 8)
        .right(amount(t.net()), 19);
}

}  // namespace

TextNoteLayout hbq() {
    TextNoteLayout l = inLots(QStringLiteral("HBQ"));
    l.headerBlanks = 8;
    l.endFootBlanks = 8;
    l.header = hbqHeader;
    l.tradeLine = hbqTradeLine;
    l.closing =
        chargeGroups(QStringLiteral(" Stamp Duty          "), 25, [](const TextNote& n) { return taxAndNet(n, 25); });
    return l;
}

TextNoteLayout qj() {
    TextNoteLayout l = inLots(QStringLiteral("QJ"));
    l.fileStart = QStringList(7, QString());
    l.breakBlanksAfterFormFeed = l.endBlanksAfterFormFeed = 7;
    l.header = qjHeader;
    l.tradeLine = qjTradeLine;
    l.closing =
        chargeGroups(QStringLiteral(" Stamp Duty          "), 25, [](const TextNote& n) { return taxAndNet(n, 25); });
    return l;
}

TextNoteLayout qvj() {
    TextNoteLayout l = inLots(QStringLiteral("QVJ"));
    l.fileStart = QStringList(2, QString());
    l.headerBlanks = 8;
    l.endFootBlanks = 8;
    l.breakBlanksAfterFormFeed = l.endBlanksAfterFormFeed = 5;
    l.header = qvjHeader;
    l.tradeLine = qvjTradeLine;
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
