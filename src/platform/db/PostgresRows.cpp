#include "PostgresRows.h"

#include <QByteArrayView>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <libpq-fe.h>

namespace velto::db {

namespace {

// The server's own numbers for the column types read here (pg_type).
constexpr Oid kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042,
              kVarchar = 1043, kNumeric = 1700;

struct Cell {
    const char* text = nullptr;
    int length = 0;
    bool null = false;
    Oid type = 0;
};

// The query's current row and column in the driver's result: a forward-only
// query holds one row at a time, a buffered one every row.
std::optional<Cell> cellOf(const QSqlQuery& query, int column) {
    if (!query.isValid())
        return std::nullopt;
    const QSqlResult* result = query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    // The driver names the type by the struct behind libpq's typedef.
    if (qstrcmp(handle.typeName(), "pg_result*") != 0 && qstrcmp(handle.typeName(), "PGresult*") != 0)
        return std::nullopt;
    const PGresult* rows = *static_cast<PGresult* const*>(handle.constData());
    const int row = query.isForwardOnly() ? 0 : query.at();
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

bool isWhole(Oid type) { return type == kInt2 || type == kInt4 || type == kInt8; }

}  // namespace

std::optional<bool> PostgresRows::isNull(int column) const {
    const std::optional<Cell> cell = cellOf(query_, column);
    if (!cell)
        return std::nullopt;
    return cell->null;
}

std::optional<QString> PostgresRows::text(int column) const {
    const std::optional<Cell> cell = cellOf(query_, column);
    if (!cell || (cell->type != kText && cell->type != kVarchar && cell->type != kBpchar))
        return std::nullopt;
    if (cell->null)
        return QString();
    // ASCII reads the same in every client encoding the driver may have set.
    for (int i = 0; i < cell->length; ++i)
        if (static_cast<unsigned char>(cell->text[i]) > 0x7f)
            return std::nullopt;
    return QString::fromLatin1(cell->text, cell->length);
}

std::optional<double> PostgresRows::number(int column) const {
    const std::optional<Cell> cell = cellOf(query_, column);
    if (!cell)
        return std::nullopt;
    const bool decimal = cell->type == kNumeric || cell->type == kFloat4 || cell->type == kFloat8;
    if (!decimal && !isWhole(cell->type))
        return std::nullopt;
    // Under the other policies the driver cuts a decimal to an integer.
    const QSql::NumericalPrecisionPolicy policy = query_.numericalPrecisionPolicy();
    if (decimal && policy != QSql::LowPrecisionDouble && policy != QSql::HighPrecision)
        return std::nullopt;
    if (cell->null)
        return 0.0;
    bool ok = false;
    const QByteArrayView digits(cell->text, cell->length);
    const double value = decimal ? digits.toDouble(&ok) : double(digits.toLongLong(&ok));
    if (!ok)
        return std::nullopt;  // NaN and the infinities, as the driver spells them
    return value;
}

std::optional<qint64> PostgresRows::integer(int column) const {
    const std::optional<Cell> cell = cellOf(query_, column);
    if (!cell || !isWhole(cell->type))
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
