#pragma once

#include <QSqlError>
#include <QStringList>
#include <QVariantList>

#include <memory>

struct pg_conn;
struct pg_result;

namespace velto::db {

// A server's rows as it produces them, a statement's values bound in it.
// The driver runs a statement with values as EXECUTE of one it prepared,
// and the server finishes such an EXECUTE, writing every row aside, before
// it sends the first: over a month's bills the program then waited a second
// for its first row and the server sat idle while the program read. This
// sends the statement and its values in the protocol's own form, which the
// server answers row by row, on the driver's connection.
class PostgresStream {
public:
    // Null where the stream cannot be taken: the connection is still busy
    // with another result, or a value is of a kind sent only by the driver.
    // Otherwise the statement has run to its first row or its failure
    // (lastError).
    static std::unique_ptr<PostgresStream> open(pg_conn* connection, const QString& sql, const QVariantList& values);
    ~PostgresStream();
    PostgresStream(const PostgresStream&) = delete;
    PostgresStream& operator=(const PostgresStream&) = delete;

    // The next row; false at the end or on a failure.
    bool next();
    bool onRow() const { return row_ != nullptr && onRow_; }
    // The current row, a result of its own; null off a row.
    const pg_result* row() const { return onRow() ? row_ : nullptr; }
    const QStringList& columnNames() const { return columns_; }
    // Whether texts travel as UTF-8 (the driver asks for it), else as Latin-1.
    bool utf8() const { return utf8_; }
    QSqlError lastError() const { return error_; }

private:
    explicit PostgresStream(pg_conn* connection);
    // Takes the server's next result: a row, the end, or a failure.
    void take();
    // Reads what is left of the statement's results, so that the connection
    // is free for the next statement.
    void finish();

    pg_conn* connection_;
    pg_result* row_ = nullptr;
    bool onRow_ = false;  // row_ was handed out by next()
    bool ended_ = false;
    bool utf8_ = false;
    QStringList columns_;
    QSqlError error_;
};

}  // namespace velto::db
