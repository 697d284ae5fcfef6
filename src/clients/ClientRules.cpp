/*
 * Holds the rules by which a field's text becomes a column value and a stored value becomes text
 * again. A save first asks isReadable and then savedValue, which share the same date and number
 * readers and so agree on what is valid. Showing uses shownValue for plain values and shownEntry
 * for coded lists, which finds its entry through the same itemNumber that made the code. The
 * functions keep no state and do not touch the database.
 */
#include "ClientRules.h"

#include "common/AmountText.h"
#include "common/DateText.h"
#include "platform/format/Format.h"

#include <QRegularExpression>

namespace velto::clients {

namespace {

// PER_STATE and PER_COUNTRY hold this much of an entry's name.
constexpr int kItemNameWidth = 25;

QDate dayOf(const QString& text) { return readDateText(normaliseDateText(text)); }

}  // namespace

std::optional<double> numberOf(const QString& text) { return readAmount(text); }

// Empty text is readable under every rule; what it stores is left to savedValue.
bool isReadable(SaveRule rule, const QString& text) {
    if (text.isEmpty())
        return true;
    switch (rule) {
    case SaveRule::Date:
        return dayOf(text).isValid();
    case SaveRule::Number:
        return numberOf(text).has_value();
    default:
        return true;
    }
}

// The result has three cases: a value to store, an invalid QVariant that stores NULL, and nothing,
// which leaves the column out of the save. Clearing a Text field therefore erases the column,
// while clearing a TextKept field keeps what is stored.
std::optional<QVariant> savedValue(SaveRule rule, const QString& text, int itemWidth) {
    switch (rule) {
    case SaveRule::Text:
        return text.isEmpty() ? QVariant() : QVariant(text);
    case SaveRule::TextKept:
        if (text.isEmpty())
            return std::nullopt;
        return QVariant(text);
    case SaveRule::TextOrN:
        return QVariant(text.isEmpty() ? QStringLiteral("N") : text);
    case SaveRule::TrimmedText:
        return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
    case SaveRule::Date: {
        if (text.isEmpty())
            return QVariant();
        const QDate day = dayOf(text);
        if (!day.isValid())
            return std::nullopt;
        return QVariant(day);
    }
    case SaveRule::Number: {
        if (text.isEmpty())
            return QVariant();
        const auto number = numberOf(text);
        if (!number)
            return std::nullopt;
        return QVariant(*number);
    }
    case SaveRule::ItemNumber:
        // Never NULL: a text without a leading number is stored as "0".
        return QVariant(itemNumber(text, itemWidth));
    case SaveRule::ItemName:
        return itemName(text);
    }
    return std::nullopt;
}

// Looks only at the first `width` characters and stops at the first that is no digit. With width 2
// both "07-Goa" and "7-Goa" give "7", as the conversion to a number drops leading zeros.
QString itemNumber(const QString& text, int width) {
    const QString head = text.left(width).trimmed();
    qsizetype digits = 0;
    while (digits < head.size() && head[digits].isDigit())
        ++digits;
    return digits == 0 ? QStringLiteral("0") : QString::number(head.left(digits).toLongLong());
}

// Takes what follows the first dash, or the whole text when there is none: "27-Maharashtra" gives
// "MAHARASHTRA". Later dashes stay part of the name.
QVariant itemName(const QString& text) {
    const QString entry = text.trimmed();
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    const QString name = (dash < 0 ? entry : entry.mid(dash + 1)).left(kItemNameWidth).toUpper();
    return name.isEmpty() ? QVariant() : QVariant(name);
}

QString activeFlag(const ActiveExchanges& ticks) {
    QString flag;
    for (bool ticked : ticks)
        flag += ticked ? QLatin1Char('1') : QLatin1Char('0');
    return flag;
}

// NULL counts as "1111". In a flag that is too short the missing places are unticked, so "101"
// ticks the first and third boxes only.
ActiveExchanges activeExchanges(const QVariant& stored) {
    const QString flag = stored.isNull() ? QStringLiteral("1111") : stored.toString();
    ActiveExchanges ticks{};
    for (int i = 0; i < static_cast<int>(ticks.size()); ++i)
        ticks[i] = i < flag.size() && flag[i] == QLatin1Char('1');
    return ticks;
}

QString cinFlag(const QString& cin) { return cin.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"); }

// The fourth character of a PAN tells the kind of holder: "ABCPK1234F" gives "Individual". Only
// capitals match; other letters and shorter texts give an empty type.
QString clientTypeOfPan(const QString& pan) {
    if (pan.size() < 4)
        return {};
    switch (pan[3].unicode()) {
    case 'C':
        return QStringLiteral("Company");
    case 'P':
        return QStringLiteral("Individual");
    case 'H':
        return QStringLiteral("HUF");
    default:
        return {};
    }
}

QString shownValue(ShowRule rule, const QVariant& stored, const QString& otherwise) {
    // Must precede the general NULL check below, which would show an empty field instead of
    // `otherwise`.
    if (rule == ShowRule::TextElse && stored.isNull())
        return otherwise;
    if (stored.isNull() || rule == ShowRule::None)
        return {};
    switch (rule) {
    case ShowRule::Date:
        return db::toDateTime(stored).date().toString(QStringLiteral("dd-MM-yyyy"));
    case ShowRule::Amount:
        return format::formatValue(stored.toDouble(), QStringLiteral("0.00"), db::FieldKind::Number);
    default:
        return format::formatValue(stored, {});
    }
}

QString shownEntry(const QStringList& list, const QVariant& stored, const QString& blank) {
    const QString code = stored.toString().trimmed();
    if (code.isEmpty())
        return blank;
    // "07" is the code of "7-Dadra & Nagar Haveli"; a code that is no number is no entry's.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // Both sides are compared as numbers without leading zeros. The width is the place of the
    // entry's dash, so codes of any length work; an entry without a dash is read whole, up to its
    // first non-digit.
    if (digits.match(code).hasMatch())
        for (const QString& entry : list)
            if (itemNumber(entry, int(entry.indexOf(QLatin1Char('-')))) == QString::number(code.toLongLong()))
                return entry;
    // A code that matches no entry is shown as stored, so the user still sees it.
    return code;
}

}  // namespace velto::clients
