/*
 * Pads text to a field's width and puts dashes into typed dates, going by character counts alone.
 */
#include "TextPad.h"

namespace velto {

QString LPAD(QString& text, int width) {
    // "AB" at width 5 gains 5 - 2 = 3 blanks.
    if (text.size() < width)
        text += QString(width - text.size(), QLatin1Char(' '));
    return text;
}

QString RPAD(QString& text, int width) {
    if (text.size() < width)
        text.prepend(QString(width - text.size(), QLatin1Char(' ')));
    return text;
}

QString setdateformat(const QString& text) {
    if (text.isEmpty() || (text.size() >= 3 && text.at(2) == QLatin1Char('-')))
        return text;
    // An eight-character text already has its four-digit year, so nothing goes before it.
    const QString century = text.size() == 6 ? QStringLiteral("20") : QString();
    return text.left(2) + QLatin1Char('-') + text.mid(2, 2) + QLatin1Char('-') + century + text.mid(4);
}

}  // namespace velto
