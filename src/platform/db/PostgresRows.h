#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class QSqlQuery;

namespace velto::db {

class PostgresStream;

// The current row of a server's query, read from the result the driver
// holds: the driver makes a value of every column it is asked for, parsing
// each number into it, and a register of 200,000 bills spent nearly half of
// its time there. What cannot be read here exactly as the driver would give
// it (off a row, another kind of column, text beyond ASCII, a number the
// driver itself would truncate) is left to the driver: nullopt. A stream's
// rows have no driver behind them: texts of any kind and the numbers in
// texts are read here as the driver would read them.
class PostgresRows {
public:
    explicit PostgresRows(const QSqlQuery& query) : query_(&query) {}
    explicit PostgresRows(const PostgresStream& stream) : stream_(&stream) {}

    std::optional<bool> isNull(int column) const;
    std::optional<QString> text(int column) const;
    std::optional<double> number(int column) const;
    std::optional<qint64> integer(int column) const;
    // A text's bytes as the server sent them (a null view for NULL);
    // nullopt off a row and for any other kind of column.
    std::optional<QByteArrayView> bytes(int column) const;

private:
    struct Cell;
    std::optional<Cell> cellOf(int column) const;
    std::optional<QString> textOf(const Cell& cell) const;
    // A stream's text, which is always read in the stream's encoding.
    QString streamText(const Cell& cell) const;

    const QSqlQuery* query_ = nullptr;
    const PostgresStream* stream_ = nullptr;
};

}  // namespace velto::db
