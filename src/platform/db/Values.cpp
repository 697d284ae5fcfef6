/*
 * Holds the values bound to a statement and converts them both ways: toStoredValue on the way into
 * the database, readText, toDateTime and toDateAndTime on the way out. Both directions share one
 * text form for stamps. Text read back as a date is first tried against that form by storedForm,
 * which reads by position, and goes to Qt's general parsers just when it does not fit.
 */
#include "Values.h"

#include "platform/numbers/Decimal.h"

#include <QStringList>
#include <optional>

namespace velto::db {

namespace {
// Fixed width with the largest unit first, so comparing two stored texts compares their times.
// Fractions of a second are dropped.
const QString kStoredDateTime = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

Params::Params(std::initializer_list<QVariant> values) {
    for (const auto& v : values)
        items_.emplace_back(QString(), v);
}

Params Params::named(std::initializer_list<std::pair<QString, QVariant>> values) {
    Params p;
    for (const auto& [name, value] : values)
        p.set(name, value);
    return p;
}

Params& Params::add(const QVariant& value) {
    items_.emplace_back(QString(), value);
    return *this;
}

// add() is given the value alone, so names held by `more` are dropped and its values join as
// positional ones.
Params& Params::append(const Params& more) {
    for (const auto& [name, value] : more.items())
        add(value);
    return *this;
}

QString placeholders(qsizetype count) { return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", ")); }

// "ID" and ":ID" are both kept as ":ID". A name set twice is not replaced: both entries stay, in
// the order given.
Params& Params::set(const QString& name, const QVariant& value) {
    named_ = true;
    items_.emplace_back(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
    return *this;
}

QVariant toStoredValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (value.typeId()) {
    case QMetaType::QString:
        // A variant that holds a null QString need not be null itself, so the test above can let
        // it through; this one catches it along with empty text.
        if (value.toString().isEmpty())
            return QVariant(QMetaType(QMetaType::QString));
        return value;
    case QMetaType::QDate:
        // A date that is not set is NULL, as empty text is.
        if (!value.toDate().isValid())
            return QVariant(QMetaType(QMetaType::QString));
        return value.toDate().startOfDay().toString(kStoredDateTime);
    case QMetaType::QDateTime:
        if (!value.toDateTime().isValid())
            return QVariant(QMetaType(QMetaType::QString));
        return value.toDateTime().toString(kStoredDateTime);
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

namespace {

// Two to four digits at `at`, or -1.
int digits(QStringView text, qsizetype at, qsizetype count) {
    int n = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (i >= text.size() || !text[i].isDigit())
            return -1;
        n = n * 10 + text[i].digitValue();
    }
    return n;
}

// "yyyy-MM-dd" or the stored "yyyy-MM-dd hh:mm:ss", read by hand; nothing
// for any other text, which the general parsers then read.
std::optional<std::pair<QDate, QTime>> storedForm(QStringView text) {
    // The length is tested first, so that the fixed positions read below lie inside the text.
    if ((text.size() != 10 && text.size() != 19) || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    if (!date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return std::pair{date, QTime(0, 0)};
    // Reached with 19 characters alone. ISO text with a "T" at position 10, as in
    // "2024-05-01T08:30:00", is turned down here and left to the ISO parser in toDateTime.
    if (text[10] != u' ' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    if (!time.isValid())
        return std::nullopt;
    return std::pair{date, time};
}

}  // namespace

QDateTime toDateTime(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (const auto stored = storedForm(text))
        return QDateTime(stored->first, stored->second);
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

QString readText(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        // A whole amount is printed as an integer, because the 'g' format below can switch to an
        // exponent for large numbers.
        if (const std::optional<std::int64_t> whole = exactWhole(number))
            return QString::number(*whole);
        return QString::number(number, 'g', kSignificantDigits);
    }
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(kStoredDateTime);
    return value.toString();
}

std::pair<QDate, QTime> toDateAndTime(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return {dt.date(), dt.time()};
    }
    case QMetaType::QDate:
        return {value.toDate(), QTime(0, 0)};
    default:
        break;
    }
    if (const auto stored = storedForm(value.toString().trimmed()))
        return *stored;
    // Text outside the stored form comes here; when no parser reads it, the invalid date passes
    // through to the caller.
    const QDateTime dt = toDateTime(value);
    return {dt.date(), dt.time()};
}

}  // namespace velto::db
