#include "NoteNumbers.h"

#include "common/Rounding.h"

#include <cmath>

namespace velto::contracts {

namespace {

// Without the zero before the point: "-0.50" -> "-.50".
QString withoutLeadingZero(QString text) {
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString fixed(double value, int places) {
    const double rounded = roundDecimal(value, places);
    // -0.00 prints as the pattern's zero.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', places);
}

}  // namespace

QString pointForm(const QVariant& value, int places) {
    if (!value.isValid() || value.isNull())
        return {};
    return withoutLeadingZero(fixed(value.toDouble(), places));
}

QString zeroPointForm(double value) { return fixed(value, 2); }

QString plainForm(double value) {
    const double v = decimalValue(value);
    if (v == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(v))));
    QString text = QString::number(v, 'f', std::max(0, 14 - exponent));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString databaseNumberText(double value) { return withoutLeadingZero(plainForm(value)); }

double tradeServiceTax(double brokerage, double ratePercent) {
    return roundDecimal(brokerage * ratePercent / 100, 2, RoundingRule::HalfEven);
}

}  // namespace velto::contracts
