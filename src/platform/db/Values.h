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

// A value read back as text: a null QString for NULL; whole amounts without
// ".0", other reals in their shortest exact form; stamps as they are stored.
QString readText(const QVariant& value);

// Typed reading of the current row, shared by Row and Query. NULL stays
// distinct from empty text and zero: isNull() tells; text() gives a null
// QString, number() and integer() give 0, date() an invalid date.
//
// Every typed read goes through the hooks below, which read the value as
// it is held and convert it; a reader that holds its values typed (an
// embedded database's statement) declares hooks of the same names that
// answer without building a value, and they must answer alike.
template <typename Derived>
class RowAccessors {
public:
    bool isNull(int column) const { return self().nullAt(column); }
    bool isNull(const QString& column) const { return self().nullAt(self().columnIndex(column)); }
    QVariant value(int column) const { return raw(column); }
    QVariant value(const QString& column) const { return self().rawValue(column); }
    QString text(int column) const { return self().textAt(column); }
    QString text(const QString& column) const { return self().textAt(self().columnIndex(column)); }
    double number(int column) const { return self().numberAt(column); }
    double number(const QString& column) const { return self().numberAt(self().columnIndex(column)); }
    qint64 integer(int column) const { return self().integerAt(column); }
    qint64 integer(const QString& column) const { return self().integerAt(self().columnIndex(column)); }
    QDateTime dateTime(int column) const { return toDateTime(raw(column)); }
    QDateTime dateTime(const QString& column) const { return toDateTime(self().rawValue(column)); }
    QDate date(int column) const { return toDate(raw(column)); }
    QDate date(const QString& column) const { return toDate(self().rawValue(column)); }

protected:
    bool nullAt(int column) const { return raw(column).isNull(); }
    QString textAt(int column) const { return readText(raw(column)); }
    // NULL is 0 without a conversion: converting a null text fails, and a
    // failed conversion searches Qt's registry of converters under a lock,
    // the costliest read there is where most amounts are empty.
    double numberAt(int column) const {
        const QVariant v = raw(column);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    qint64 integerAt(int column) const {
        const QVariant v = raw(column);
        return v.isNull() ? 0 : v.toLongLong();
    }

private:
    // Only Derived builds one: a reader that names another reader's
    // accessors by mistake does not compile.
    RowAccessors() = default;
    friend Derived;

    const Derived& self() const { return static_cast<const Derived&>(*this); }
    QVariant raw(int column) const { return self().rawValue(column); }
};

}  // namespace velto::db
