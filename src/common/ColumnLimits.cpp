/*
 * Holds values against the column types that the constructor reads once from the database's
 * dialect. misfit tests a value, stored rounds a number to its column's scale, and width and
 * tooLong serve text fields. Lookups turn the column name to upper case, so the dialect's names
 * must be upper case too. An unknown column passes every test.
 */
#include "ColumnLimits.h"

#include "Rounding.h"
#include "platform/db/Dialect.h"

#include <cmath>

namespace velto {

namespace {

using Kind = db::ColumnType::Kind;

bool isText(const db::ColumnType& type) { return type.kind == Kind::Varchar || type.kind == Kind::Char; }

// A number held as text does not count: it is neither rounded nor tested for size.
bool isNumber(const QVariant& value) {
    const int id = value.typeId();
    return id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::LongLong;
}

}  // namespace

ColumnLimits::ColumnLimits(const Session& s, const schema::Table& table) {
    db::Connection& c = s.db();
    for (const db::ColumnDef& column : c.dialect().columnTypes(c, s.owner(table), table.text()))
        types_.insert(column.name, column.type);
}

QString ColumnLimits::misfit(const QString& column, const QVariant& value) const {
    const auto type = types_.constFind(column.toUpper());
    if (type == types_.constEnd() || value.isNull())
        return {};
    if (isText(*type)) {
        const QString text = value.toString();
        if (type->length > 0 && text.size() > type->length)
            return QStringLiteral("%1: \"%2\" is longer than %3 characters").arg(column, text).arg(type->length);
        return {};
    }
    if (type->kind == Kind::Number && type->precision > 0 && isNumber(value)) {
        // Rounded before the test, since rounding can add a digit: NUMBER(5,2) leaves 5 - 2 = 3
        // whole digits, so 999.996 becomes 1000.00 and is refused.
        const double number = stored(column, value).toDouble();
        if (std::abs(number) >= std::pow(10.0, type->precision - type->scale))
            return QStringLiteral("%1: %2 is too large for %3")
                .arg(column, QString::number(value.toDouble(), 'g', 15), type->declaration());
    }
    return {};
}

QVariant ColumnLimits::stored(const QString& column, const QVariant& value) const {
    const auto type = types_.constFind(column.toUpper());
    // A precision of 0 sets no limit, so such a number keeps all its decimals.
    if (type == types_.constEnd() || type->kind != Kind::Number || type->precision == 0 || value.isNull() ||
        !isNumber(value))
        return value;
    return roundDecimal(value.toDouble(), type->scale);
}

int ColumnLimits::width(const QString& column) const {
    const auto type = types_.constFind(column.toUpper());
    return type != types_.constEnd() && isText(*type) ? type->length : 0;
}

QString ColumnLimits::tooLong(const QString& column, const QString& value, const QString& what) const {
    const int most = width(column);
    // A width of 0 means no known limit, not that the text must be empty.
    if (most <= 0 || value.size() <= most)
        return {};
    return QStringLiteral("%1 is longer than %2 characters.").arg(what).arg(most);
}

}  // namespace velto
