#include "TextNoteLayout.h"

#include "FirmLayouts.h"
#include "FixedLine.h"
#include "contracts/NoteNumbers.h"

#include <QHash>
#include <cmath>

namespace velto::contracts {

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
    static const QHash<QString, TextNoteLayout> layouts = [] {
        QHash<QString, TextNoteLayout> built;
        for (TextNoteLayout layout : {textnote::yibu()})
            built.insert(layout.name, std::move(layout));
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

QString quantityLine(qint64 bought, qint64 sold) {
    return FixedLine()
        .text(QStringLiteral("          Client Net  Buy Qty "))
        .right(QString::number(bought), 15)
        .spaces(10)
        .text(QStringLiteral(" Sale Qty.          "))
        .right(QString::number(sold), 15);
}

QString netField(double value) { return FixedLine().right(QLatin1Char(' ') + amount(value), 15); }

}  // namespace textnote

}  // namespace velto::contracts
