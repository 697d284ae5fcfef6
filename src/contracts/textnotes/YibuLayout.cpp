#include "FirmLayouts.h"
#include "contracts/NoteNumbers.h"

#include <cmath>

namespace velto::contracts::textnote {

namespace {

QStringList header(const TextNote& n) {
    const auto indented = [] { return FixedLine().spaces(30); };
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

QString tradeLine(const TextTrade& t) {
    return FixedLine()
        .left(t.orderNo, 19)
        .left(t.orderTime, 13)
        .left(t.tradeNo.left(6), 6)
        .left(t.tradeTime, 13)
        .left(t.securityName.left(27), 27)
        .right(plainForm(std::abs(t.quantity)), 10)
        .spaces(4)
        .left(side(t), 4)
        .right(price(t.price), 12)
        .right(amount(t.value()), 13)
        .right(amount(t.brokerage), 9)
        .right(amount(t.serviceTax), 9)
        .right(amount(t.net()), 16);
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
    l.tradeLine = tradeLine;
    l.closing = ruleAndQuantities(false, Kind::Line) << blankStep(Kind::Line) << chargeSummary(brokerageSummary);
    l.dailyMtmBillsOnly = true;
    return l;
}

}  // namespace velto::contracts::textnote
