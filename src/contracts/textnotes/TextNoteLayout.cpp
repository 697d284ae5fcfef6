/*
 * Supplies the parts from which the firms' layouts are assembled, and the table that finds a
 * finished layout by name. The layouts hold their closing lines as functions, which TextNoteWriter
 * calls with the note and the TextNoteTotals gathered from its trades. Amounts and captions have
 * fixed widths, so the columns of neighbouring lines agree only while those widths are kept.
 */
#include "TextNoteLayout.h"

#include "FirmLayouts.h"
#include "FixedLine.h"
#include "common/Rounding.h"
#include "contracts/NoteNumbers.h"

#include <QHash>
#include <cmath>

namespace velto::contracts {

// Both sides are summed as positive figures. A sale of 150 units with a lot of 75 adds 150 to
// soldQuantity and 2 to soldLots. A lot of 0 makes the lot sum useless, which matters only to
// layouts that print lots, and for those TextNoteSource refuses the trade.
void TextNoteTotals::add(const TextTrade& t) {
    const auto units = qint64(std::llround(std::abs(t.quantity)));
    const double lots = std::abs(t.quantity) / t.lot;
    if (t.bought()) {
        boughtQuantity += units;
        boughtLots += lots;
        purchases += t.value();
    } else {
        soldQuantity += units;
        soldLots += lots;
        sales += t.value();
    }
}

const TextNoteLayout* textNoteLayout(const QString& name) {
    // Built once, on the first call, and constant afterwards, so the returned pointer stays valid
    // for the rest of the program. A layout whose name repeats an earlier one would replace it.
    static const QHash<QString, TextNoteLayout> layouts = [] {
        QHash<QString, TextNoteLayout> built;
        for (const TextNoteLayout& layout :
             {textnote::yibu(), textnote::fuxan(), textnote::wozali(), textnote::ekvola(), textnote::oquelta(),
              textnote::hbq(), textnote::qj(), textnote::qvj()})
            built.insert(layout.name, layout);
        return built;
    }();
    const auto found = layouts.constFind(name);
    return found == layouts.constEnd() ? nullptr : &*found;
}

namespace textnote {

QString dateText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

QString amount(double value) { return zeroPointForm(value, 2); }

QString price(double value) { return zeroPointForm(value, 4); }

QString side(const TextTrade& t) { return t.quantity < 0 ? QStringLiteral("SELL") : QStringLiteral("BUY"); }

QString ruleLine() { return FixedLine().spaces(10).text(QString(130, QLatin1Char('-'))); }

// The bought figure ends at column 45 and the sold figure at column 90, as long as each fits its
// 15 characters.
QString quantityLine(qint64 bought, qint64 sold) {
    return FixedLine()
        .text(QStringLiteral("          Client Net  Buy Qty "))
        .right(QString::number(bought), 15)
        .spaces(10)
        .text(QStringLiteral(" Sale Qty.          "))
        .right(QString::number(sold), 15);
}

QString netField(double value) { return FixedLine().right(QLatin1Char(' ') + amount(value), 15); }

// Rounding must wait for the sum: two trades of half a lot make 1 lot, while rounding each half to
// even first would give 0.
qint64 wholeLots(double lots) { return qint64(roundDecimal(std::abs(lots), 0, RoundingRule::HalfEven)); }

ClosingStep step(ClosingStep::Kind kind, std::function<QStringList(const TextNote&, const TextNoteTotals&)> lines) {
    return {kind, std::move(lines)};
}

// The list holds one empty string, which prints as one blank line. An empty list would print
// nothing and still be counted.
ClosingStep blankStep(ClosingStep::Kind kind) {
    return step(kind, [](const TextNote&, const TextNoteTotals&) { return QStringList{QString()}; });
}

// Splitting the summary into three steps lets a page break fall between its lines. The function
// therefore runs three times per note, must give the same answer each time and must return at
// least three lines. It is captured by copy because the steps outlive this call.
QList<ClosingStep> chargeSummary(const std::function<QStringList(const TextNote&, const TextNoteTotals&)>& threeLines) {
    using Kind = ClosingStep::Kind;
    QList<ClosingStep> steps;
    for (const int i : {0, 1, 2})
        steps << step(i < 2 ? Kind::Line : Kind::Unchecked,
                      [i, threeLines](const TextNote& n, const TextNoteTotals& t) {
                          return QStringList{threeLines(n, t).at(i)};
                      });
    return steps;
}

FixedLine captioned(const QString& caption) { return FixedLine().spaces(25).text(caption); }

// With captions of 30 characters and labels of 20, the total ends at column 70 and a charge of
// width 15 at column 110. A caption of another length shifts everything after it.
FixedLine totalLine(const QString& caption, double total, const QString& label, double charge, int width) {
    return captioned(caption).right(amount(total), 15).spaces(5).text(label).right(amount(charge), width);
}

// Purchases and sales come from the printed trades, the charges from the day's bills. Sales of
// 1000, purchases of 400, brokerage of 10 and tax of 1 give a net of 589; larger purchases make it
// negative.
QStringList brokerageSummary(const TextNote& n, const TextNoteTotals& t) {
    const TextNoteBills& b = n.bills;
    // The brokerage is charged to the client as well as its tax: the net takes off both.
    return {
        totalLine(QStringLiteral("          Total Purchase      "), t.purchases, QStringLiteral(" Brokerage          "),
                  b.brokerage, 15),
        totalLine(QStringLiteral("          Total Sale          "), t.sales, QStringLiteral(" (-)Service Tax     "),
                  b.serviceTax, 15),
        captioned(QStringLiteral("          Net Total           "))
            .text(netField(t.sales - t.purchases - b.serviceTax - b.brokerage)),
    };
}

QStringList addressFoot(const TextNote& n) {
    return {
        FixedLine()
            .spaces(10)
            .left(joinedPair(n.address[2], n.address[3]), 60)
            .left(joinedPair(n.branchAddress[2], n.branchAddress[3]), 60),
        FixedLine().spaces(30).left(n.itaxNo, 116),
    };
}

// Only the quantity line takes the caller's kind. A layout that ends with it can pass Unchecked,
// so that a full page does not start another.
QList<ClosingStep> ruleAndQuantities(bool inLots, ClosingStep::Kind kind) {
    using Kind = ClosingStep::Kind;
    return {
        step(Kind::Line, [](const TextNote&, const TextNoteTotals&) { return QStringList{ruleLine()}; }),
        blankStep(Kind::Line),
        step(kind,
             [inLots](const TextNote&, const TextNoteTotals& t) {
                 return QStringList{inLots ? quantityLine(wholeLots(t.boughtLots), wholeLots(t.soldLots))
                                           : quantityLine(t.boughtQuantity, t.soldQuantity)};
             }),
    };
}

// The caller must still set the header: TextNoteWriter calls it for each note, and an empty
// std::function throws when called.
TextNoteLayout thirteenLinePage(const QString& name) {
    TextNoteLayout l;
    l.name = name;
    l.fileStart = QStringList(3, QString());
    l.headerBlanks = 3;
    return l;
}

}  // namespace textnote

}  // namespace velto::contracts
