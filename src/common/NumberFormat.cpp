#include "NumberFormat.h"

#include "Rounding.h"

namespace velto {

double DbRound(double value, int digits) { return roundDecimal(value, digits, RoundingRule::HalfAwayFromZero); }

namespace {

QString padded(const QString& text, int width, bool alignRight) {
    const qsizetype blanks = width - text.size();
    if (blanks < 0)
        return text;
    const QString fill(blanks + 1, QLatin1Char(' '));
    return alignRight ? fill + text : text + fill;
}

// The number as older versions printed it: 15 significant digits, no trailing
// zeros, no separators, exponent form for very large or small magnitudes.
QString decimalText(double number) {
    if (number == 0)
        return QStringLiteral("0");
    return QString::number(number, 'g', 15).toUpper();
}

}  // namespace

QString PadLong(qint32 number, int width) { return padded(QString::number(number), width, true); }

QString PadDouble(double number, int width) { return padded(decimalText(number), width, true); }

QString PadString(QString& text, int width) {
    text = padded(text, width, false);
    return text;
}

}  // namespace velto
