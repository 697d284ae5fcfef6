#include "FirmLayouts.h"
#include "FixedLine.h"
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

// The day's daily mark-to-market bills beside the totals. The net takes off
// the brokerage as well as its service tax: both are charged to the client.
QStringList charges(const TextNote& n, const TextNoteTotals& t) {
    const TextNoteBills& b = n.bills;
    const auto label = [](const char* text) { return FixedLine().spaces(25).text(QLatin1String(text)); };
    return {
        label("          Total Purchase      ")
            .right(amount(t.purchases), 15)
            .spaces(5)
            .text(QStringLiteral(" Brokerage          "))
            .right(amount(b.brokerage), 15),
        label("          Total Sale          ")
            .right(amount(t.sales), 15)
            .spaces(5)
            .text(QStringLiteral(" (-)Service Tax     "))
            .right(amount(b.serviceTax), 15),
        label("          Net Total           ").text(netField(t.sales - t.purchases - b.serviceTax - b.brokerage)),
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
    l.tradeLine = tradeLine;
    const auto one = [](QString line) {
        return [line](const TextNote&, const TextNoteTotals&) { return QStringList{line}; };
    };
    const auto chargeLine = [](int i) {
        return [i](const TextNote& n, const TextNoteTotals& t) { return QStringList{charges(n, t).at(i)}; };
    };
    l.closing = {
        {Kind::Line, one(ruleLine())},
        {Kind::Line, one(QString())},
        {Kind::Line,
         [](const TextNote&, const TextNoteTotals& t) {
             return QStringList{quantityLine(t.boughtQuantity, t.soldQuantity)};
         }},
        {Kind::Line, one(QString())},
        {Kind::Line, chargeLine(0)},
        {Kind::Line, chargeLine(1)},
        {Kind::Unchecked, chargeLine(2)},
    };
    l.dailyMtmBillsOnly = true;
    return l;
}

}  // namespace velto::contracts::textnote
