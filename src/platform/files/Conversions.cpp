#include "Files.h"

#include "Blanks.h"

#include <algorithm>
#include <charconv>

namespace velto::files {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype digitsFrom(QStringView text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// Whether the whole of `text` is sign, digits with at most one point and an
// optional exponent.
bool isPlainNumber(QStringView text) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    qsizetype digits = digitsFrom(text, at);
    at += digits;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype decimals = digitsFrom(text, at + 1);
        at += 1 + decimals;
        digits += decimals;
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        const qsizetype exponent = digitsFrom(text, at);
        if (exponent == 0)
            return false;
        at += exponent;
    }
    return at == text.size();
}

// Digits a double holds whole: a longer integer part would be stored as
// another number (a 20-digit quantity as 1.23456789012346e+19).
constexpr qsizetype kWholeDigits = 15;

// The digits of a plain number's integer part, leading zeros and sign left out.
qsizetype integerDigits(QStringView text) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    while (at < text.size() && text[at] == u'0')
        ++at;
    return digitsFrom(text, at);
}

}  // namespace

QString trimmedText(QStringView text) { return withoutBlanks(text).toString(); }

Parsed<QString> trimmedText(QStringView text, qsizetype maxLength) {
    const QStringView value = withoutBlanks(text);
    if (value.size() > maxLength)
        return Failure{QStringLiteral("\"%1\" is longer than %2 characters").arg(value).arg(maxLength)};
    return value.toString();
}

Parsed<double> strictNumber(QStringView text) {
    const QStringView value = withoutBlanks(text);
    if (!isPlainNumber(value))
        return Failure{QStringLiteral("\"%1\" is no number").arg(value)};
    if (integerDigits(value) > kWholeDigits)
        return Failure{QStringLiteral("\"%1\" has more than %2 digits before its point").arg(value).arg(kWholeDigits)};
    // from_chars takes no plus sign; every character left is ASCII. A
    // number's text is short: it is read from the stack, not a copy of its own.
    const QStringView digits = value.startsWith(u'+') ? value.sliced(1) : value;
    char stack[64];
    QByteArray longer;
    char* ascii = stack;
    if (digits.size() > qsizetype(sizeof stack)) {
        longer.resize(digits.size());
        ascii = longer.data();
    }
    std::transform(digits.begin(), digits.end(), ascii, [](QChar c) { return char(c.unicode()); });
    double number = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + digits.size(), number);
    if (error != std::errc())
        return Failure{QStringLiteral("\"%1\" is out of range").arg(value)};
    return number;
}

Parsed<double> numberOrBlank(QStringView text) {
    if (withoutBlanks(text).isEmpty())
        return 0.0;
    return strictNumber(text);
}

}  // namespace velto::files
