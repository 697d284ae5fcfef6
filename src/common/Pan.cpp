#include "Pan.h"

namespace velto {

namespace {

// Whether the text reads as a number as the older screens tested it: digits,
// with a sign, a point or an exponent, but no other letter.
bool readsAsNumber(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter() && c.toUpper() != QLatin1Char('E'))
            return false;
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

}  // namespace

bool IsValidPan(const QString& value) {
    if (value.trimmed().isEmpty() || value.size() != 10)
        return false;
    for (int i = 0; i < 5; ++i)
        if (value[i].isDigit())
            return false;
    if (value[9].isDigit())
        return false;
    return readsAsNumber(value.mid(5, 4));
}

}  // namespace velto
