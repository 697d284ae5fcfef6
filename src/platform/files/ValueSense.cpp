/*
 * Judges values once they are read: a check hands the value back unchanged or returns a Failure
 * with the reason. The range checks ask whether the value lies inside and negate the answer, so
 * that NaN, which fails these comparisons, is refused too. withinPlaces() judges the text through
 * decimalPlaces(), since a double no longer tells how many places were written.
 */
#include "ValueSense.h"

#include "Blanks.h"

namespace velto::files {

namespace {

QString shown(double value) { return QString::number(value, 'g', 15); }

}  // namespace

Parsed<double> sensiblePrice(double value) {
    if (!(value > 0))
        return Failure{QStringLiteral("a price not above 0 (%1)").arg(shown(value))};
    return value;
}

Parsed<double> sensibleDelta(double value, OptionKind kind) {
    if (!(value >= -1 && value <= 1))
        return Failure{QStringLiteral("a delta outside -1 to 1 (%1)").arg(shown(value))};
    if (kind == OptionKind::Call && value < 0)
        return Failure{QStringLiteral("a call's delta below 0 (%1)").arg(shown(value))};
    if (kind == OptionKind::Put && value > 0)
        return Failure{QStringLiteral("a put's delta above 0 (%1)").arg(shown(value))};
    return value;
}

int decimalPlaces(QStringView text) {
    const QStringView number = withoutBlanks(text);
    qsizetype exponentAt = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (exponentAt < 0)
        exponentAt = number.size();
    const QStringView mantissa = number.first(exponentAt);
    const qsizetype point = mantissa.indexOf(u'.');
    qsizetype places = point < 0 ? 0 : mantissa.size() - point - 1;
    // The exponent moves the point: 8.5505E1 has 4 places in its mantissa, less 1 is 3; 100E-2 has
    // 0, plus 2 is 2, which the loop below takes off again for its two zeros.
    if (exponentAt < number.size()) {
        bool ok = false;
        const int exponent = number.sliced(exponentAt + 1).toInt(&ok);
        if (ok)
            places -= exponent;
    }
    // Trailing zeros give no place: 85.50 is 85.5, 100E-2 is 1.
    for (qsizetype at = mantissa.size() - 1; places > 0 && at >= 0 && mantissa[at] != u'+' && mantissa[at] != u'-';
         --at) {
        // The point is stepped over so that zeros before it count as well: 10.0E-1 starts at 2
        // places and ends at 0.
        if (mantissa[at] == u'.')
            continue;
        if (mantissa[at] != u'0')
            break;
        --places;
    }
    // 1E3 comes to -3 places, which counts as none.
    return int(qMax<qsizetype>(places, 0));
}

Parsed<double> withinPlaces(QStringView text, double value, int places) {
    if (decimalPlaces(text) > places)
        return Failure{QStringLiteral("%1 has more than %2 decimal places").arg(withoutBlanks(text)).arg(places)};
    return value;
}

Parsed<double> sensiblePercentage(double value) {
    if (!(value >= 0 && value <= 100))
        return Failure{QStringLiteral("a percentage outside 0 to 100 (%1)").arg(shown(value))};
    return value;
}

Parsed<double> percentageOrBlank(QStringView text) {
    const Parsed<double> number = numberOrBlank(text);
    // A Failure from numberOrBlank() goes out as it came; a number is judged for its range.
    return number ? sensiblePercentage(*number) : number;
}

Parsed<QDate> ofDayChosen(const QDate& lineDay, const QDate& chosen) {
    if (lineDay != chosen)
        return Failure{
            QStringLiteral("a line of %1 in an import of %2").arg(writeDdMmYyyy(lineDay), writeDdMmYyyy(chosen))};
    return lineDay;
}

}  // namespace velto::files
