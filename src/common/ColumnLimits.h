#pragma once

#include "Session.h"
#include "platform/db/ColumnDef.h"

#include <QHash>
#include <QVariant>

namespace velto {

// The declared types of one table's columns, read once, so that values from
// files and screens are shaped as the database stores them and refused as a
// server refuses them. SQLite keeps the declared types but enforces none:
// without this a value too long for its column would pass there and fail on
// PostgreSQL.
class ColumnLimits {
public:
    ColumnLimits(const Session& s, const schema::Table& table);

    // Why `value` cannot be stored in `column`: text longer than the column's
    // width, a number with more whole digits than its precision leaves. Empty
    // when it fits, is NULL or empty text, or the column is unknown.
    QString misfit(const QString& column, const QVariant& value) const;
    // A number rounded to the column's scale, half away from zero, as the
    // database rounds what it stores (1/3 into NUMBER(14,6) is 0.333333);
    // anything else as it is.
    QVariant stored(const QString& column, const QVariant& value) const;
    // The width of a text column; 0 for other or unknown columns.
    int width(const QString& column) const;
    // Why `value` is too long for the text column `column`, in the words of
    // what it holds: "The folder name is longer than 50 characters." Empty
    // when it fits. A server refuses such a text, SQLite would keep it.
    QString tooLong(const QString& column, const QString& value, const QString& what) const;

private:
    QHash<QString, db::ColumnType> types_;
};

}  // namespace velto
