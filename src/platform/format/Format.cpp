#include "Format.h"

#include "platform/numbers/Decimal.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace velto::format {

namespace {
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");

QString fixed(double value, int decimals) {
    QString text = QLocale::c().toString(value, 'f', decimals);
    // A negative amount that rounds to nothing shows as nothing, not "-0.00".
    static const QRegularExpression negativeZero(QStringLiteral("^-0(\\.0*)?$"));
    if (negativeZero.match(text).hasMatch())
        text.remove(0, 1);
    return text;
}

bool isNumeric(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Whether a date format (Qt's letters, quoted text aside) shows the time of day.
bool showsTimeOfDay(const QString& format) {
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && QStringLiteral("hHmszaAt").contains(c))
            return true;
    }
    return false;
}

}  // namespace

bool isNumberFormat(const QString& format, int* decimals) {
    static const QRegularExpression number(QStringLiteral("^0(\\.(0+))?$"));
    const auto match = number.match(format);
    if (match.hasMatch() && decimals)
        *decimals = int(match.capturedLength(2));
    return match.hasMatch();
}

QString formatValue(const QVariant& value, const QString& format, db::FieldKind kind) {
    if (value.isNull())
        return {};
    int decimals = 0;
    if (isNumberFormat(format, &decimals)) {
        bool ok = false;
        // A number is taken as it is, not through its text: a report
        // formats every figure of every row.
        const double number = isNumeric(value) ? value.toDouble(&ok) : value.toString().trimmed().toDouble(&ok);
        return ok ? fixed(number, decimals) : value.toString();
    }
    const bool dateValue = value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime;
    if (!format.isEmpty() || dateValue || kind == db::FieldKind::Date) {
        const auto [date, time] = db::toDateAndTime(value);
        if (!date.isValid())
            return value.toString();
        const QString shown = format.isEmpty() ? kDateFormat : format;
        // A format of the date alone needs no time zone: reports print
        // thousands of dates a page.
        return showsTimeOfDay(shown) ? QDateTime(date, time).toString(shown) : date.toString(shown);
    }
    if (isNumeric(value) || kind == db::FieldKind::Number) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Never an exponent: an order number of 16 digits prints whole.
        if (ok)
            return plainForm(number);
    }
    return value.toString();
}

double leadingNumber(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const auto match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

QString plainForm(double value) {
    if (const std::optional<std::int64_t> whole = exactWhole(value))
        return QString::number(*whole);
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

QString withoutLeadingZero(QString text) {
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString databaseNumberText(double value) { return withoutLeadingZero(plainForm(value)); }

}  // namespace velto::format
