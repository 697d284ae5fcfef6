#include "PostgresRows.h"

#include "DriverHandles.h"
#include "PostgresStream.h"
#include "Values.h"

#include <QByteArrayView>
#include <QSqlQuery>
#include <QVariant>

#include <libpq-fe.h>

namespace velto::db {

namespace {

// The server's own numbers for the column types read here (pg_type).
constexpr Oid kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042,
              kVarchar = 1043, kNumeric = 1700;

bool isWhole(Oid type) { return type == kInt2 || type == kInt4 || type == kInt8; }
bool isDecimal(Oid type) { return type == kNumeric || type == kFloat4 || type == kFloat8; }
bool isText(Oid type) { return type == kText || type == kVarchar || type == kBpchar; }

// The row a forward-only query's result holds, or a buffered one's current.
std::optional<std::pair<const PGresult*, int>> rowOf(const QSqlQuery& query) {
    if (!query.isValid())
        return std::nullopt;
    const PGresult* result = postgresResult(query);
    if (!result)
        return std::nullopt;
    return std::pair{result, query.isForwardOnly() ? 0 : query.at()};
}

}  // namespace

struct PostgresRows::Cell {
    const char* text = nullptr;
    int length = 0;
    bool null = false;
    Oid type = 0;
};

std::optional<PostgresRows::Cell> PostgresRows::cellOf(int column) const {
    std::optional<std::pair<const PGresult*, int>> at;
    if (stream_) {
        if (stream_->row())
            at = std::pair{stream_->row(), 0};
    } else {
        at = rowOf(*query_);
    }
    if (!at)
        return std::nullopt;
    const auto [rows, row] = *at;
    if (!rows || row < 0 || row >= PQntuples(rows) || column < 0 || column >= PQnfields(rows))
        return std::nullopt;
    Cell cell;
    cell.type = PQftype(rows, column);
    cell.null = PQgetisnull(rows, row, column) != 0;
    if (!cell.null) {
        cell.text = PQgetvalue(rows, row, column);
        cell.length = PQgetlength(rows, row, column);
    }
    return cell;
}

QString PostgresRows::streamText(const Cell& cell) const {
    return stream_->utf8() ? QString::fromUtf8(cell.text, cell.length) : QString::fromLatin1(cell.text, cell.length);
}

std::optional<QString> PostgresRows::textOf(const Cell& cell) const {
    if (stream_)
        return streamText(cell);
    // ASCII reads the same in every client encoding the driver may have set.
    for (int i = 0; i < cell.length; ++i)
        if (static_cast<unsigned char>(cell.text[i]) > 0x7f)
            return std::nullopt;
    return QString::fromLatin1(cell.text, cell.length);
}

std::optional<bool> PostgresRows::isNull(int column) const {
    const std::optional<Cell> cell = cellOf(column);
    if (!cell)
        return std::nullopt;
    return cell->null;
}

std::optional<QString> PostgresRows::text(int column) const {
    const std::optional<Cell> cell = cellOf(column);
    if (!cell)
        return std::nullopt;
    // A stream's number is written as the driver's value of it is.
    if (stream_ && !cell->null && isWhole(cell->type))
        if (const std::optional<qint64> whole = integer(column))
            return readText(*whole);
    if (stream_ && !cell->null && isDecimal(cell->type))
        if (const std::optional<double> decimal = number(column))
            return readText(*decimal);
    if (!(isText(cell->type) || (stream_ && cell->null)))
        return std::nullopt;
    if (cell->null)
        return QString();
    return textOf(*cell);
}

std::optional<QByteArrayView> PostgresRows::bytes(int column) const {
    const std::optional<Cell> cell = cellOf(column);
    if (!cell || !isText(cell->type))
        return std::nullopt;
    if (cell->null)
        return QByteArrayView();
    return QByteArrayView(cell->text, cell->length);
}

std::optional<double> PostgresRows::number(int column) const {
    const std::optional<Cell> cell = cellOf(column);
    if (!cell)
        return std::nullopt;
    // A stream's NULL is 0 whatever its column, as the driver's null value.
    if (stream_ && cell->null)
        return 0.0;
    const bool decimal = isDecimal(cell->type);
    const bool text = stream_ && isText(cell->type);
    if (!decimal && !text && !isWhole(cell->type))
        return std::nullopt;
    // Under the other policies the driver cuts a decimal to an integer; a
    // stream reads as the connection's queries do, in doubles.
    if (decimal && query_) {
        const QSql::NumericalPrecisionPolicy policy = query_->numericalPrecisionPolicy();
        if (policy != QSql::LowPrecisionDouble && policy != QSql::HighPrecision)
            return std::nullopt;
    }
    if (cell->null)
        return 0.0;
    if (text)
        return streamText(*cell).toDouble();
    bool ok = false;
    const QByteArrayView digits(cell->text, cell->length);
    const double value = decimal ? digits.toDouble(&ok) : double(digits.toLongLong(&ok));
    if (!ok)
        return std::nullopt;  // NaN and the infinities, as the driver spells them
    return value;
}

std::optional<qint64> PostgresRows::integer(int column) const {
    const std::optional<Cell> cell = cellOf(column);
    if (!cell)
        return std::nullopt;
    if (stream_ && cell->null)
        return 0;
    if (stream_ && !isWhole(cell->type)) {
        // A stream's decimal is its double rounded, as the driver's value
        // converts; a text is read as a whole number or is 0.
        if (isText(cell->type))
            return streamText(*cell).toLongLong();
        const std::optional<double> value = number(column);
        if (!value)
            return std::nullopt;
        return qRound64(*value);
    }
    if (!isWhole(cell->type))
        return std::nullopt;
    if (cell->null)
        return 0;
    bool ok = false;
    const qint64 value = QByteArrayView(cell->text, cell->length).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace velto::db
