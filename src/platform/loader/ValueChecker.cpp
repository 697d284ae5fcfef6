#include "BulkLoader.h"

#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/files/Blanks.h"

#include <QDateTime>

#include <cmath>

namespace velto::loader {

namespace {

using Kind = db::ColumnType::Kind;

// Oracle's largest number has 126 integer digits; anything below its
// smallest is stored as zero.
constexpr int kLargestExponent = 126;
constexpr int kSmallestExponent = -130;
// What a double is taken at, as the rounding module takes it.
constexpr int kDoubleDigits = 15;

// A decimal number: `digits` (ASCII, no leading zeros; none for zero) times
// ten to the power `exponent`.
struct Decimal {
    bool negative = false;
    QByteArray digits;
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
    // Where the first digit stands: 3 for 123.4, 0 for 0.5, -1 for 0.05.
    int magnitude() const { return int(digits.size()) + exponent; }

    void normalise() {
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits[zeros] == '0')
            ++zeros;
        digits.remove(0, zeros);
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
        digits.truncate(std::max<qsizetype>(keep, 0));
        exponent = -scale;
        if (up) {
            qsizetype i = digits.size() - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0)
                ++digits[i];
            else
                digits.prepend('1');
        }
        normalise();
    }

    // Plain decimal text with exactly `scale` decimals.
    QString text(int scale) const {
        if (isZero())
            return scale > 0 ? QStringLiteral("0.") + QString(scale, u'0') : QStringLiteral("0");
        QByteArray all = digits + QByteArray(std::max(0, exponent + scale), '0');
        const qsizetype whole = all.size() - scale;
        QByteArray out = negative ? "-" : "";
        if (whole <= 0)
            out += "0";
        else
            out += all.left(whole);
        if (scale > 0)
            out += '.' + QByteArray(std::max<qsizetype>(0, -whole), '0') +
                   all.right(std::min<qsizetype>(all.size(), scale));
        return QString::fromLatin1(out);
    }
};

// Blanks around, a sign, digits with at most one point, an exponent.
std::optional<Decimal> parseDecimal(QStringView text) {
    text = files::withoutBlanks(text);
    qsizetype i = 0;
    const qsizetype end = text.size();
    Decimal d;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        d.negative = text[i++] == u'-';
    bool point = false;
    bool anyDigit = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            d.digits += char(c.unicode());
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
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            negative = text[i++] == u'-';
        const qsizetype first = i;
        int power = 0;
        for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i)
            power = std::min(power * 10 + (text[i].unicode() - '0'), 100000);
        if (i == first)
            return std::nullopt;
        d.exponent += negative ? -power : power;
    }
    if (i != end)
        return std::nullopt;
    d.normalise();
    return d;
}

QString quotedName(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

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

ValueChecker::ValueChecker(TableName table, QList<db::ColumnDef> columns)
    : table_(std::move(table)), columns_(std::move(columns)) {}

int ValueChecker::indexOf(const QString& column) const {
    const QString name = column.trimmed().toUpper();
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].name == name)
            return i;
    return -1;
}

namespace {

files::Failure refusal(const char* code, const QString& message) {
    return files::Failure{QString::fromLatin1(code) + QStringLiteral(": ") + message};
}

files::Parsed<QString> checkNumber(const db::ColumnType& type, std::optional<Decimal> number) {
    if (!number)
        return refusal(db::ora::InvalidNumber, QStringLiteral("invalid number"));
    if (type.precision == 0) {
        // Any number, as exact as written.
        if (!number->isZero() && number->magnitude() > kLargestExponent)
            return refusal(db::ora::NumericOverflow, QStringLiteral("numeric overflow"));
        if (number->magnitude() < kSmallestExponent)
            return QStringLiteral("0");
        return number->text(std::max(0, -number->exponent));
    }
    number->round(type.scale);
    if (!number->isZero() && number->magnitude() > type.precision - type.scale)
        return refusal(db::ora::PrecisionExceeded,
                       QStringLiteral("value larger than specified precision allowed for this column"));
    return number->text(std::max(0, type.scale));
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

}  // namespace

files::Parsed<QString> ValueChecker::checkText(int column, QStringView text) const {
    const db::ColumnDef& def = columns_.at(column);
    switch (def.type.kind) {
    case Kind::Varchar:
    case Kind::Char:
    case Kind::Clob:
        if (text.contains(QChar(0)))
            return refusal(db::ora::Other,
                           QStringLiteral("a NUL character cannot be stored in column %1").arg(def.name));
        if (def.type.kind != Kind::Clob && text.size() > def.type.length)
            return refusal(db::ora::ValueTooLarge, QStringLiteral("value too large for column %1.%2.%3 "
                                                                  "(actual: %4, maximum: %5)")
                                                       .arg(quotedName(table_.owner.toUpper()),
                                                            quotedName(table_.table.toUpper()), quotedName(def.name))
                                                       .arg(text.size())
                                                       .arg(def.type.length));
        return text.isEmpty() ? QString() : text.toString();
    case Kind::Number:
    case Kind::Integer:
    case Kind::Float: {
        if (files::withoutBlanks(text).isEmpty())
            return QString();
        return checkNumber(asNumber(def.type), parseDecimal(text));
    }
    case Kind::Date:
    case Kind::Blob:
        break;
    }
    return refusal("ORA-00932", QStringLiteral("inconsistent datatypes: text for column %1").arg(def.name));
}

files::Parsed<QVariant> ValueChecker::check(int column, const QVariant& value) const {
    const db::ColumnDef& def = columns_.at(column);
    if (value.isNull())
        return QVariant();
    const auto asVariant = [](files::Parsed<QString> text) -> files::Parsed<QVariant> {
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
        if (const std::optional<qint64> whole = fittingWholeNumber(asNumber(def.type), value.toDouble()))
            return QVariant(*whole);
        return asVariant(checkText(column, QString::number(value.toDouble(), 'g', kDoubleDigits)));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        if (!isNumberColumn(def.type.kind))
            break;
        return asVariant(checkText(column, QString::number(value.toLongLong())));
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        if (def.type.kind == Kind::Date)
            return value;
        break;
    default:
        break;
    }
    return refusal("ORA-00932", QStringLiteral("inconsistent datatypes: %1 for column %2")
                                    .arg(QString::fromLatin1(value.typeName()), def.name));
}

}  // namespace velto::loader
