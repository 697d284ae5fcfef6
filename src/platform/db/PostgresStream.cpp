/*
 * Sends one statement with its values over libpq in single-row mode and hands the rows out one at
 * a time. open() already fetches the first result, next() then steps from row to row, and the
 * destructor drains whatever was not read. The stream owns the current row but only borrows the
 * connection, which must outlive it; another statement run on it meanwhile takes the remaining
 * rows.
 */
#include "PostgresStream.h"

#include "NumberedMarks.h"

#include <libpq-fe.h>

#include <vector>

namespace velto::db {

namespace {

// Must run before the result is cleared, as the code points into it. Without a result the error
// has no code.
QSqlError errorOf(PGconn* connection, const PGresult* result) {
    const char* code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    QString message = QString::fromUtf8(PQerrorMessage(connection));
    if (code)
        message += QStringLiteral("(%1)").arg(QLatin1String(code));
    return QSqlError(QStringLiteral("QPSQL: Unable to create query"), message, QSqlError::StatementError,
                     code ? QString::fromLatin1(code) : QString());
}

}  // namespace

PostgresStream::PostgresStream(PGconn* connection) : connection_(connection) {
    utf8_ = qstrcmp(pg_encoding_to_char(PQclientEncoding(connection)), "UTF8") == 0;
}

std::unique_ptr<PostgresStream> PostgresStream::open(PGconn* connection, const QString& sql,
                                                     const QVariantList& values) {
    if (!connection || PQtransactionStatus(connection) == PQTRANS_ACTIVE)
        return nullptr;
    std::unique_ptr<PostgresStream> stream(new PostgresStream(connection));
    std::vector<QByteArray> texts;
    std::vector<const char*> params;
    texts.reserve(values.size());
    for (const QVariant& value : values) {
        if (value.isNull()) {
            params.push_back(nullptr);
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::QString:
            texts.push_back(stream->utf8_ ? value.toString().toUtf8() : value.toString().toLatin1());
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            texts.push_back(value.toString().toLatin1());
            break;
        default:
            // Nothing has been sent yet, so the caller can still run the statement another way.
            return nullptr;
        }
        params.push_back(texts.back().constData());
    }
    const QByteArray statement = stream->utf8_ ? numberedMarks(sql).toUtf8() : numberedMarks(sql).toLatin1();
    // Parameter types are left to the server to infer, and the final 0 asks for results as text,
    // the form PostgresRows parses.
    if (PQsendQueryParams(connection, statement.constData(), int(params.size()), nullptr, params.data(), nullptr,
                          nullptr, 0) == 0) {
        stream->error_ = errorOf(connection, nullptr);
        stream->ended_ = true;
        return stream;
    }
    // Has to come between the send and the first PQgetResult; otherwise all rows would arrive in
    // one PGRES_TUPLES_OK result, which take() clears as the end.
    PQsetSingleRowMode(connection);
    stream->take();
    return stream;
}

PostgresStream::~PostgresStream() {
    PQclear(row_);
    if (!ended_)
        finish();
}

bool PostgresStream::next() {
    // After open() a row waits with onRow_ false, so the first call fetches nothing and only hands
    // it out.
    if (onRow_) {
        PQclear(row_);
        row_ = nullptr;
        onRow_ = false;
        if (!ended_)
            take();
    }
    onRow_ = row_ != nullptr;
    return onRow_;
}

void PostgresStream::take() {
    PGresult* result = PQgetResult(connection_);
    if (!result) {
        // Another statement took what was left.
        error_ = QSqlError(QStringLiteral("QPSQL: Unable to get result"),
                           QStringLiteral("Query results lost - probably discarded on executing another SQL query."),
                           QSqlError::StatementError);
        ended_ = true;
        return;
    }
    // Two rows arrive as two PGRES_SINGLE_TUPLE results, then an empty PGRES_TUPLES_OK. That last
    // one also carries the column names, so an empty answer still has them.
    const ExecStatusType status = PQresultStatus(result);
    if ((status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) && columns_.isEmpty())
        for (int c = 0; c < PQnfields(result); ++c)
            columns_ << (utf8_ ? QString::fromUtf8(PQfname(result, c)) : QString::fromLatin1(PQfname(result, c)));
    if (status == PGRES_SINGLE_TUPLE) {
        row_ = result;
        return;
    }
    if (status != PGRES_TUPLES_OK)
        error_ = errorOf(connection_, result);
    PQclear(result);
    finish();
}

void PostgresStream::finish() {
    // libpq accepts a new statement only once PQgetResult has returned null; leaving a long answer
    // early still reads all its rows.
    while (PGresult* rest = PQgetResult(connection_))
        PQclear(rest);
    ended_ = true;
}

}  // namespace velto::db
