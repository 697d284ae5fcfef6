#include "Connection.h"

#include "Dialect.h"
#include "WrittenValues.h"

#include <QSqlError>
#include <algorithm>
#include <cmath>

namespace velto::db {

namespace {

using Kind = ColumnType::Kind;

// Whether a text column of `width` characters cannot hold `text`: a server
// cuts blanks past the width away unasked and refuses anything else there.
bool tooLongFor(const QString& text, int width) {
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = width; i < characters.size(); ++i)
        if (characters[i] != u' ')
            return true;
    return false;
}

// Whether a NUMBER(p,s) column cannot hold `number` once rounded to its
// scale, half away from zero.
bool tooLargeFor(double number, const ColumnType& type) {
    const double most = std::pow(10.0, type.precision - type.scale) - 0.5 * std::pow(10.0, -type.scale);
    return std::abs(number) >= most;
}

bool cannotHold(const ColumnType& type, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return false;
    if ((type.kind == Kind::Varchar || type.kind == Kind::Char) && type.length > 0) {
        const QVariant stored = toStoredValue(value);
        return !stored.isNull() && tooLongFor(stored.toString(), type.length);
    }
    if (type.kind == Kind::Number && type.precision > 0) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        return isNumber && tooLargeFor(number, type);
    }
    return false;
}

}  // namespace

DbError Connection::failure(const QSqlError& error, const QString& sql, const Params& params) {
    DbError failed = dialect_->translate(error, sql);
    if (!failed.is(ora::ValueTooLarge))
        return failed;
    const std::optional<WrittenValues> written = writtenValues(sql, params);
    if (!written || written->owner.isEmpty())
        return failed;
    const QList<ColumnDef> declared = declaredColumns(written->owner, written->table);
    QStringList fields;
    for (const QVariantList& row : written->rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QString column = written->columns.isEmpty() ? (i < declared.size() ? declared[i].name : QString())
                                                              : written->columns.value(i);
            const auto type = std::find_if(declared.begin(), declared.end(),
                                           [&](const ColumnDef& def) { return def.name == column; });
            if (type != declared.end() && cannotHold(type->type, row[i]) && !fields.contains(column))
                fields << column;
        }
    if (fields.isEmpty())
        return failed;
    return DbError::fromEngine(failed.code(), failed.message(), entryInWords(sql, {}, fields), sql);
}

QList<ColumnDef> Connection::declaredColumns(const QString& owner, const QString& table) {
    // A server refuses every statement of a transaction after its failure:
    // the declaration is read by a session of its own, which sees what is
    // committed (a table made in this transaction, or a session's own work
    // table, stays unnamed).
    try {
        if (depth_ == 0 || engine() == Engine::Sqlite)
            return dialect_->columnTypes(*this, owner, table);
        if (const std::unique_ptr<Connection> alike = openAlike())
            return dialect_->columnTypes(*alike, owner, table);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the table's own error is reported
        // The table's own error is what the user reads; its field stays unnamed.
    }
    return {};
}

}  // namespace velto::db
