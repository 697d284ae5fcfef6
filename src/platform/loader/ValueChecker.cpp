#include "BulkLoader.h"

#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/files/Blanks.h"

#include <QDateTime>

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velto::loader {

namespace {

using Kind = db::ColumnType::Kind;

// Anything below Oracle's smallest number is stored as zero.
constexpr int kSmallestExponent = -130;
// What a double is taken at, as the rounding module takes it; a number
// column without a precision holds no more whole digits than that, which
// every reader of it keeps exactly (PostgreSQL stored 25 digits, SQLite a
// double of them, and the program reads a double).
constexpr int kDoubleDigits = 15;

// Digits and texts of a number are short: they stay on the stack, for a
// day's file checks some twenty numbers a line.
using Chars = QVarLengthArray<char, 64>;

void appendRepeated(Chars& out, char c, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        out.append(c);
}

// A decimal number: `digits` (ASCII, no leading zeros; none for zero) times
// ten to the power `exponent`.
struct Decimal {
    bool negative = false;
    Chars digits;
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
    // Where the first digit stands: 3 for 123.4, 0 for 0.5, -1 for 0.05.
    int magnitude() const { return int(digits.size()) + exponent; }

    void normalise() {
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits[zeros] == '0')
            ++zeros;
        digits.erase(digits.begin(), digits.begin() + zeros);
        if (digits.isEmpty()) {
            negative = false;
            exponent = 0;
        }
    }

    // Rounds to `scale` decimals, half away from zero.
    void round(int scale) {
        const qsizetype drop = qsizetype(-exponent) - scale;
        if (drop <= 0)
            return;
        const qsizetype keep = digits.size() - drop;
        const bool up = keep >= 0 && keep < digits.size() && digits[keep] >= '5';
        digits.resize(std::max<qsizetype>(keep, 0));
        exponent = -scale;
        if (up) {
            qsizetype i = digits.size() - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0)
                ++digits[i];
            else
                digits.insert(digits.begin(), '1');
        }
        normalise();
    }

    // Plain decimal text with exactly `scale` decimals.
    QString text(int scale) const {
        Chars out;
        if (isZero()) {
            out.append('0');
            if (scale > 0) {
                out.append('.');
                appendRepeated(out, '0', scale);
            }
            return QString::fromLatin1(out.constData(), out.size());
        }
        Chars all = digits;
        appendRepeated(all, '0', std::max(0, exponent + scale));
        const qsizetype whole = all.size() - scale;
        if (negative)
            out.append('-');
        if (whole <= 0)
            out.append('0');
        else
            out.append(all.constData(), whole);
        if (scale > 0) {
            out.append('.');
            appendRepeated(out, '0', std::max<qsizetype>(0, -whole));
            const qsizetype decimals = std::min<qsizetype>(all.size(), scale);
            out.append(all.constData() + all.size() - decimals, decimals);
        }
        return QString::fromLatin1(out.constData(), out.size());
    }
};

char16_t code(QChar c) { return c.unicode(); }
char16_t code(char c) { return char16_t(static_cast<unsigned char>(c)); }

// A sign, digits with at most one point, an exponent: the whole of `text`,
// which is a view of UTF-16 or of ASCII.
template <typename Text>
std::optional<Decimal> parseDecimal(Text text) {
    qsizetype i = 0;
    const qsizetype end = qsizetype(text.size());
    const auto at = [&](qsizetype k) { return code(text[k]); };
    Decimal d;
    if (i < end && (at(i) == u'+' || at(i) == u'-'))
        d.negative = at(i++) == u'-';
    bool point = false;
    bool anyDigit = false;
    for (; i < end; ++i) {
        const char16_t c = at(i);
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            d.digits.append(char(c));
            if (point)
                --d.exponent;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < end && (at(i) == u'e' || at(i) == u'E')) {
        ++i;
        bool negative = false;
        if (i < end && (at(i) == u'+' || at(i) == u'-'))
            negative = at(i++) == u'-';
        const qsizetype first = i;
        int power = 0;
        for (; i < end && at(i) >= u'0' && at(i) <= u'9'; ++i)
            power = std::min(power * 10 + (at(i) - u'0'), 100000);
        if (i == first)
            return std::nullopt;
        d.exponent += negative ? -power : power;
    }
    if (i != end)
        return std::nullopt;
    d.normalise();
    return d;
}

// A typed number as the decimal rules read it: a double at 15 significant
// digits, as its text in general form would give them.
template <typename Number, typename... Form>
std::optional<Decimal> decimalOf(Number value, Form... form) {
    char text[48];
    const auto written = std::to_chars(text, text + sizeof text, value, form...);
    return parseDecimal(std::string_view(text, std::size_t(written.ptr - text)));
}

// A refused value as a reason shows it: a long text by its start.
QString quoted(QStringView text) {
    constexpr qsizetype kShown = 40;
    const QString shown =
        text.size() > kShown ? text.left(kShown - 3).toString() + QStringLiteral("...") : text.toString();
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

}  // namespace

Refused::Refused(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

QString TableName::sql() const {
    if (owner.isEmpty())
        return db::sqlIdentifier(table, QStringLiteral("table"));
    return db::qualified(owner, table);
}

QString TableName::shown() const {
    return owner.isEmpty() ? table.toUpper() : owner.toUpper() + QLatin1Char('.') + table.toUpper();
}

ValueChecker::ValueChecker(QList<db::ColumnDef> columns) : columns_(std::move(columns)) {}

int ValueChecker::indexOf(const QString& column) const {
    const QString name = column.trimmed().toUpper();
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == name)
            return i;
    return -1;
}

namespace {

QString digitsBeforePoint(int digits) {
    return QStringLiteral("more than %1 %2 before its point").arg(digits).arg(digits == 1 ? "digit" : "digits");
}

files::Failure tooManyDigits(QStringView shown, int digits) {
    return {QStringLiteral("%1 has %2").arg(quoted(shown), digitsBeforePoint(digits))};
}

// `shown` is the value as the caller gave it, for the reason.
files::Parsed<QString> checkNumber(const db::ColumnType& type, std::optional<Decimal> number, QStringView shown) {
    if (!number)
        return files::Failure{QStringLiteral("%1 is no number").arg(quoted(shown))};
    if (type.precision == 0) {
        // Any number a double keeps whole, as exact as written.
        if (!number->isZero() && number->magnitude() > kDoubleDigits)
            return tooManyDigits(shown, kDoubleDigits);
        if (number->magnitude() < kSmallestExponent)
            return QStringLiteral("0");
        return number->text(std::max(0, -number->exponent));
    }
    const int whole = type.precision - type.scale;
    const bool fitsAsGiven = number->isZero() || number->magnitude() <= whole;
    number->round(type.scale);
    if (!number->isZero() && number->magnitude() > whole) {
        if (fitsAsGiven)  // 9999.995 into NUMBER(6,2) is 10000.00
            return files::Failure{QStringLiteral("%1 rounded to %2 decimals has %3")
                                      .arg(quoted(shown))
                                      .arg(type.scale)
                                      .arg(digitsBeforePoint(whole))};
        return tooManyDigits(shown, whole);
    }
    return number->text(std::max(0, type.scale));
}

files::Failure notStored(const QString& what, const db::ColumnDef& def) {
    return {QStringLiteral("%1 cannot be stored in a %2 column").arg(what, def.type.declaration())};
}

// A whole number that fits `type` as it is, as the number itself: no text
// to write, parse and round for the quantities and serials of a day's
// trades. Nothing for any other number, which the decimal rules check.
std::optional<qint64> fittingWholeNumber(const db::ColumnType& type, double value) {
    constexpr double kBelow = 1e15;  // whole and exact at the digits a double is taken at
    if (type.scale < 0 || !(std::fabs(value) < kBelow) || value != std::trunc(value) ||
        (value == 0 && std::signbit(value)))
        return std::nullopt;
    const qint64 whole = qint64(value);
    int digits = 0;
    for (qint64 rest = whole < 0 ? -whole : whole; rest > 0; rest /= 10)
        ++digits;
    if (type.precision > 0 && digits > type.precision - type.scale)
        return std::nullopt;
    return whole;
}

bool isNumberColumn(Kind kind) { return kind == Kind::Number || kind == Kind::Integer || kind == Kind::Float; }

db::ColumnType asNumber(const db::ColumnType& type) {
    if (type.kind == Kind::Integer)
        return db::ColumnType{Kind::Number, 0, 18, 0};
    if (type.kind == Kind::Float)
        return db::ColumnType{Kind::Number};
    return type;
}

// Whether the column stores `text` as the same number checkNumber() makes of
// it: a minus, whole digits with no leading zero (a lone zero before the
// point), and no more decimals than the column keeps, so that nothing is
// rounded (a column of a fixed scale pads them; one of no precision keeps
// them as written); a zero as the column writes zero. The exchanges' files
// write their numbers so, and a day's millions of them are spared the parse,
// the rounding and a copy. Long numbers are left to the rules, which know
// the columns' limits.
bool numberAsWritten(const db::ColumnType& type, QStringView text) {
    constexpr qsizetype kShort = 38;
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeFrom = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    const qsizetype whole = i - wholeFrom;
    qsizetype decimals = -1;  // no point
    if (i < text.size() && text[i] == u'.') {
        const qsizetype point = ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        decimals = i - point;
        if (decimals == 0)
            return false;
    }
    if (i != text.size() || whole == 0 || whole > kShort || decimals > kShort)
        return false;
    if (text[wholeFrom] == u'0' && whole > 1)
        return false;
    const bool zero = std::all_of(text.begin() + wholeFrom, text.end(), [](QChar c) { return c == u'0' || c == u'.'; });
    if (zero && wholeFrom > 0)
        return false;
    const qsizetype significantWhole = text[wholeFrom] == u'0' ? 0 : whole;
    if (type.precision == 0)
        return significantWhole <= kDoubleDigits && (!zero || decimals < 0);
    if (type.scale < 0 || significantWhole > type.precision - type.scale)
        return false;
    return decimals <= type.scale;
}

}  // namespace

bool ValueChecker::takesAsItIs(int column, QStringView text) const {
    const db::ColumnType& type = columns_.at(column).type;
    switch (type.kind) {
    case Kind::Varchar:
    case Kind::Char:
        if (text.size() > type.length)
            return false;
        [[fallthrough]];
    case Kind::Clob:
        // A plain loop: the library's search cost more than the few
        // characters of a field.
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isNull(); });
    case Kind::Number:
    case Kind::Integer:
    case Kind::Float:
        return text.isEmpty() || numberAsWritten(asNumber(type), text);
    default:
        return false;
    }
}

files::Parsed<QString> ValueChecker::checkText(int column, QStringView text) const {
    const db::ColumnDef& def = columns_.at(column);
    switch (def.type.kind) {
    case Kind::Varchar:
    case Kind::Char:
    case Kind::Clob:
        if (text.contains(QChar(0)))
            return files::Failure{QStringLiteral("holds a NUL character")};
        if (!takesAsItIs(column, text))
            return files::Failure{
                QStringLiteral("%1 is longer than %2 characters").arg(quoted(text)).arg(def.type.length)};
        return text.isEmpty() ? QString() : text.toString();
    case Kind::Number:
    case Kind::Integer:
    case Kind::Float: {
        if (files::withoutBlanks(text).isEmpty())
            return QString();
        return checkNumber(asNumber(def.type), parseDecimal(files::withoutBlanks(text)), files::withoutBlanks(text));
    }
    case Kind::Date:
    case Kind::Blob:
        break;
    }
    return notStored(QStringLiteral("a text"), def);
}

std::optional<qint64> ValueChecker::wholeNumber(int column, double value) const {
    const db::ColumnType& type = columns_.at(column).type;
    return isNumberColumn(type.kind) ? fittingWholeNumber(asNumber(type), value) : std::nullopt;
}

files::Parsed<QVariant> ValueChecker::check(int column, const QVariant& value) const {
    const db::ColumnDef& def = columns_.at(column);
    if (value.isNull())
        return QVariant();
    const auto asVariant = [](const files::Parsed<QString>& text) -> files::Parsed<QVariant> {
        if (!text)
            return files::Failure{text.reason()};
        return text->isNull() ? QVariant() : QVariant(*text);
    };
    switch (value.typeId()) {
    case QMetaType::QString:
        return asVariant(checkText(column, value.toString()));
    case QMetaType::Double:
    case QMetaType::Float:
        if (!isNumberColumn(def.type.kind))
            break;
        if (const std::optional<qint64> whole = wholeNumber(column, value.toDouble()))
            return QVariant(*whole);
        return asVariant(checkNumber(asNumber(def.type),
                                     decimalOf(value.toDouble(), std::chars_format::general, kDoubleDigits),
                                     QString::number(value.toDouble(), 'g', kDoubleDigits)));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        if (!isNumberColumn(def.type.kind))
            break;
        return asVariant(
            checkNumber(asNumber(def.type), decimalOf(value.toLongLong()), QString::number(value.toLongLong())));
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        if (def.type.kind == Kind::Date)
            return value;
        break;
    default:
        break;
    }
    return notStored(QStringLiteral("a %1").arg(QString::fromLatin1(value.typeName())), def);
}

}  // namespace velto::loader
