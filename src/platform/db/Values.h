#pragma once

#include "DataSource.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velto::db {

// What a result column holds: grids and reports filled from any query
// format their columns by it.
enum class FieldKind { Text, Number, Date };

// Values bound to a statement: positional for "?" placeholders, or named for
// ":name" placeholders. Every value from a user, a file, the machine or
// another table goes in here, never into the SQL text.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<QVariant> values);
    static Params named(std::initializer_list<std::pair<QString, QVariant>> values);

    Params& add(const QVariant& value);
    // The positional values of `more` after these, for a statement that
    // joins the text of both in that order.
    Params& append(const Params& more);
    Params& set(const QString& name, const QVariant& value);

    bool isNamed() const { return named_; }
    const std::vector<std::pair<QString, QVariant>>& items() const { return items_; }

private:
    std::vector<std::pair<QString, QVariant>> items_;
    bool named_ = false;
};

// "?, ?, ?": the placeholders of a list of `count` values bound one by one,
// as in "IN (...)" or a row of VALUES.
QString placeholders(qsizetype count);

// The one place where a value takes its stored form: empty text is stored as
// NULL, as Oracle-era company databases did; dates and times go in as
// "yyyy-MM-dd hh:mm:ss" (midnight for a date) so that both engines compare them
// alike and no session time zone shifts them.
QVariant toStoredValue(const QVariant& value);

// Date and time of a value read back: a QDate, QDateTime or stored text.
// Invalid for NULL or text that is no date.
QDateTime toDateTime(const QVariant& value);

// The date and the time of day of a value read back, as toDateTime gives
// them, without building a QDateTime: making one in local time asks the C
// library for the zone, which rereads the zone file each time unless TZ is
// set, and a ledger of 100,000 lines spent most of its time there. The date
// is invalid for NULL or text that is no date.
std::pair<QDate, QTime> toDateAndTime(const QVariant& value);
inline QDate toDate(const QVariant& value) { return toDateAndTime(value).first; }

// Typed reading of the current row, shared by Row and Query. NULL stays
// distinct from empty text and zero: isNull() tells; text() gives a null
// QString, number() and integer() give 0, date() an invalid date.
template <typename Derived>
class RowAccessors {
public:
    bool isNull(int column) const { return raw(column).isNull(); }
    bool isNull(const QString& column) const { return raw(column).isNull(); }
    QVariant value(int column) const { return raw(column); }
    QVariant value(const QString& column) const { return raw(column); }
    QString text(int column) const { return asText(raw(column)); }
    QString text(const QString& column) const { return asText(raw(column)); }
    double number(int column) const { return raw(column).toDouble(); }
    double number(const QString& column) const { return raw(column).toDouble(); }
    qint64 integer(int column) const { return raw(column).toLongLong(); }
    qint64 integer(const QString& column) const { return raw(column).toLongLong(); }
    QDateTime dateTime(int column) const { return toDateTime(raw(column)); }
    QDateTime dateTime(const QString& column) const { return toDateTime(raw(column)); }
    QDate date(int column) const { return toDate(raw(column)); }
    QDate date(const QString& column) const { return toDate(raw(column)); }

private:
    QVariant raw(int column) const { return static_cast<const Derived&>(*this).rawValue(column); }
    QVariant raw(const QString& column) const { return static_cast<const Derived&>(*this).rawValue(column); }
    static QString asText(const QVariant& v);
};

template <typename Derived>
QString RowAccessors<Derived>::asText(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        // Whole amounts print without ".0"; others with the shortest exact form.
        return QString::number(v.toDouble(), 'g', 15);
    }
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return v.toString();
}

}  // namespace velto::db
