/*
 * Checks a typed amount by its characters and group sizes before any number conversion sees it.
 * plainAmountText splits off the sign and the paise and leaves the rupees to `ungrouped`;
 * readAmount converts the plain text it returns. A refusal at any step comes back as nullopt,
 * which stays distinct from an amount of 0.
 */
#include "AmountText.h"

#include <QString>
#include <QStringList>

namespace velto {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// True for an empty text too, which is what lets "12." through with no paise.
bool allDigits(QStringView text) {
    for (QChar c : text)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

// Spaces that word processors and spreadsheets put between groups count as
// a plain blank.
bool isGroupSeparator(QChar c) { return c == u',' || c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }

// The kinds of blank match one another, but a comma matches only a comma.
bool sameSeparator(QChar a, QChar b) { return a == b || (a != u',' && b != u','); }

// The rupees of a grouped amount, its separators dropped; none when the
// groups follow neither the Indian (2s before the last 3) nor the Western
// (3s) way.
std::optional<QString> ungrouped(QStringView rupees) {
    QStringList groups;
    QString group;
    QChar separator;
    for (QChar c : rupees) {
        if (isAsciiDigit(c)) {
            group += c;
            continue;
        }
        if (!isGroupSeparator(c) || (!separator.isNull() && !sameSeparator(separator, c)))
            return std::nullopt;
        separator = c;
        groups << group;
        group.clear();
    }
    groups << group;
    // Without a separator the digits may be of any length.
    if (groups.size() == 1)
        return groups.first();
    const auto sized = [&](qsizetype from, qsizetype to, qsizetype size) {
        for (qsizetype i = from; i < to; ++i)
            if (groups[i].size() != size)
                return false;
        return true;
    };
    // "1,50,000" splits into sizes 1, 2 and 3 and passes as Indian; "15,00" ends in a group of 2
    // and fits neither way. A leading, doubled or trailing separator leaves an empty group, which
    // fails the sizes as well.
    const qsizetype last = groups.size() - 1, lead = groups.first().size();
    const bool western = lead >= 1 && lead <= 3 && sized(1, groups.size(), 3);
    const bool indian = lead >= 1 && lead <= 2 && sized(1, last, 2) && groups[last].size() == 3;
    if (!western && !indian)
        return std::nullopt;
    return groups.join(QString());
}

}  // namespace

std::optional<QString> plainAmountText(QStringView text) {
    QStringView t = text.trimmed();
    QString sign;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        sign = t.first(1).toString();
        t = t.sliced(1);
    }
    const qsizetype point = t.indexOf(u'.');
    const QStringView rupees = point < 0 ? t : t.first(point);
    const QStringView paise = point < 0 ? QStringView() : t.sliced(point + 1);
    // Refuses a blank text, a lone sign and a lone point. A second point falls into the paise and
    // fails there as a non-digit.
    if ((rupees.isEmpty() && paise.isEmpty()) || !allDigits(paise))
        return std::nullopt;
    // For ".5" this holds an empty text, not nullopt, so the check below lets it pass.
    const std::optional<QString> digits = rupees.isEmpty() ? QString() : ungrouped(rupees);
    if (!digits)
        return std::nullopt;
    return sign + *digits + (point < 0 ? QString() : u'.' + paise.toString());
}

std::optional<double> readAmount(QStringView text) {
    const std::optional<QString> plain = plainAmountText(text);
    if (!plain)
        return std::nullopt;
    const bool negative = plain->startsWith(u'-');
    QString digits = plain->startsWith(u'-') || plain->startsWith(u'+') ? plain->sliced(1) : *plain;
    // ".5" and "12." as the number conversion takes them.
    if (digits.startsWith(u'.'))
        digits.prepend(u'0');
    if (digits.endsWith(u'.'))
        digits.append(u'0');
    bool ok = false;
    const double amount = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return negative ? -amount : amount;
}

}  // namespace velto
