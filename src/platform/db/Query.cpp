/*
 * Walks a result row by row and hands out its values, raw or typed. A Query draws on either a
 * driver query or a PostgresStream, and an engine-specific row reader chosen at construction sits
 * on top of it. next() moves to a row before the accessors read it. Typed accessors ask that
 * reader first and fall back to RowAccessors where a PostgreSQL reader gives no answer. Row holds
 * one row's names and values, apart from the Query that made it.
 */
#include "Connection.h"

#include "Dialect.h"
#include "PostgresRows.h"
#include "PostgresStream.h"
#include "SqliteRows.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velto::db {

namespace {
[[noreturn]] void noSuchColumn(const QString& column) {
    throw DbError(ora::NoSuchColumn, QStringLiteral("\"%1\": invalid identifier").arg(column.toUpper()));
}
}  // namespace

Row::Row(const QSqlRecord& columns, QVariantList values) : values_(std::move(values)) {
    for (int i = 0; i < columns.count(); ++i)
        names_ << columns.fieldName(i).toUpper();
}

QVariant Row::rawValue(int column) const {
    // Columns count from 0 here but from 1 in the message: asking for index 3 of a three-column
    // row reports "4".
    if (column < 0 || column >= values_.size())
        noSuchColumn(QString::number(column + 1));
    return values_[column];
}

// Names were put in upper case when the row was built, so the lookup ignores case. Of two columns
// with the same name, the first is found.
int Row::columnIndex(const QString& column) const {
    const qsizetype i = names_.indexOf(column.toUpper());
    if (i < 0)
        noSuchColumn(column);
    return int(i);
}

QVariant Row::rawValue(const QString& column) const { return values_[columnIndex(column)]; }

Query::Query(QSqlQuery query, const Dialect& dialect, QString sql)
    : query_(std::make_unique<QSqlQuery>(std::move(query))), dialect_(&dialect), sql_(std::move(sql)) {
    // The readers are given the heap object, not a member, so its address stays the same when the
    // Query is moved.
    if (query_->driver()->dbmsType() == QSqlDriver::SQLite)
        sqliteRows_ = std::make_unique<SqliteRows>(*query_);
    else if (query_->driver()->dbmsType() == QSqlDriver::PostgreSQL)
        postgresRows_ = std::make_unique<PostgresRows>(*query_);
}

Query::Query(std::unique_ptr<PostgresStream> stream, const Dialect& dialect, QString sql)
    : stream_(std::move(stream)), dialect_(&dialect), sql_(std::move(sql)) {
    postgresRows_ = std::make_unique<PostgresRows>(*stream_);
}

Query::~Query() = default;
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;

bool Query::next() {
    if (stream_ ? stream_->next() : sqliteRows_ ? sqliteRows_->next() : query_->next())
        return true;
    // A false step means either the end of the rows or a failure. The error is asked of the same
    // source that was stepped, and only a valid one is thrown.
    const QSqlError error = stream_       ? stream_->lastError()
                            : sqliteRows_ ? sqliteRows_->lastError()
                                          : query_->lastError();
    if (error.isValid())
        throw dialect_->translate(error, sql_);
    return false;
}

bool Query::onRow() const {
    return stream_ ? stream_->onRow() : sqliteRows_ ? sqliteRows_->onRow() : query_->isValid();
}

// A streamed result has no driver query, so raw values and fieldKind() end in this exception; only
// the typed accessors can read it.
const QSqlQuery& Query::driverQuery() const {
    if (!query_)
        throw DbError(ora::Other, QStringLiteral("a result read by type gives no other reads"), sql_);
    return *query_;
}

Row Query::row() const {
    QVariantList values;
    for (int i = 0; i < columnCount(); ++i)
        values << (onRow() ? rawValue(i) : columns().value(i));
    return Row(columns(), std::move(values));
}

const QSqlRecord& Query::columns() const {
    // Built on first use and kept, as checked() needs the count for each read. A stream gives
    // names alone, so its fields carry no type.
    if (!columns_ && stream_) {
        columns_ = std::make_unique<QSqlRecord>();
        for (const QString& name : stream_->columnNames())
            columns_->append(QSqlField(name));
    }
    if (!columns_)
        columns_ = std::make_unique<QSqlRecord>(query_->record());
    return *columns_;
}

int Query::columnCount() const { return columns().count(); }

QString Query::columnName(int column) const { return columns().fieldName(column).toUpper(); }

FieldKind Query::fieldKind(int column) const {
    return dialect_->fieldKind(driverQuery(), checked(column), onRow() ? rawValue(column) : QVariant());
}

// A negative columnCount_ means not counted yet. The index is returned so that the check can stand
// inside the call that uses it.
int Query::checked(int column) const {
    if (columnCount_ < 0)
        columnCount_ = int(columns().count());
    if (column < 0 || column >= columnCount_)
        noSuchColumn(QString::number(column + 1));
    return column;
}

int Query::columnIndex(const QString& column) const {
    const int i = columns().indexOf(column);
    if (i < 0)
        noSuchColumn(column);
    return i;
}

QVariant Query::rawValue(int column) const {
    const int c = checked(column);
    return sqliteRows_ ? sqliteRows_->value(c) : driverQuery().value(c);
}

QVariant Query::rawValue(const QString& column) const { return rawValue(columnIndex(column)); }

bool Query::nullAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->isNull(checked(column));
    // An empty optional means the reader has no answer, which differs from an answer of false.
    if (postgresRows_)
        if (const std::optional<bool> null = postgresRows_->isNull(checked(column)))
            return *null;
    return RowAccessors::nullAt(column);
}

QString Query::textAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->text(checked(column));
    if (postgresRows_)
        if (std::optional<QString> text = postgresRows_->text(checked(column)))
            return *std::move(text);
    return RowAccessors::textAt(column);
}

double Query::numberAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->number(checked(column));
    if (postgresRows_)
        if (const std::optional<double> number = postgresRows_->number(checked(column)))
            return *number;
    return RowAccessors::numberAt(column);
}

QByteArrayView Query::bytes(int column) const {
    if (sqliteRows_)
        if (const std::optional<QByteArrayView> stored = sqliteRows_->bytes(checked(column)))
            return *stored;
    if (postgresRows_)
        if (const std::optional<QByteArrayView> sent = postgresRows_->bytes(checked(column)))
            return *sent;
    // The text's UTF-8 form is kept in bytesKept_ because the view owns nothing; the next call
    // that converts text replaces it, ending the earlier view. Null text gives a null view, while
    // empty text gives a view of length 0 that is not null.
    const QString text = textAt(column);
    if (text.isNull())
        return {};
    bytesKept_ = text.toUtf8();
    return QByteArrayView(bytesKept_.constData(), bytesKept_.size());
}

// Kept apart from numberAt(), since a double is exact for every whole number only up to 2^53:
// 9007199254740993 would come back as 9007199254740992.
qint64 Query::integerAt(int column) const {
    if (sqliteRows_)
        return sqliteRows_->integer(checked(column));
    if (postgresRows_)
        if (const std::optional<qint64> integer = postgresRows_->integer(checked(column)))
            return *integer;
    return RowAccessors::integerAt(column);
}

}  // namespace velto::db
