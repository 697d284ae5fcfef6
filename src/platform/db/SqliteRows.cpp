#include "SqliteRows.h"

#include "DriverHandles.h"
#include "Values.h"

#include <QSqlQuery>
#include <sqlite3.h>

#include <algorithm>
#include <string_view>

namespace velto::db {

SqliteRows::SqliteRows(const QSqlQuery& query) : query_(query) {}

bool SqliteRows::next() {
    if (ended_)
        return false;
    // Asked again at every row: a closed connection finalizes its statements.
    statement_ = sqliteStatement(query_);
    if (!statement_) {
        error_ =
            QSqlError(QStringLiteral("Unable to fetch row"), QStringLiteral("No query"), QSqlError::ConnectionError);
    } else if (!started_) {
        // The driver's first step found a row unless it reset the statement at the end.
        started_ = true;
        onRow_ = sqlite3_stmt_busy(statement_) != 0;
        ended_ = !onRow_;
        return onRow_;
    } else {
        const int step = sqlite3_step(statement_);
        if (step == SQLITE_ROW)
            return true;
        // A statement reset at its end lets its locks go; at an error it
        // gives the error's own code.
        const int code = sqlite3_reset(statement_);
        if (step != SQLITE_DONE)
            error_ = QSqlError(QStringLiteral("Unable to fetch row"),
                               QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(sqlite3_db_handle(statement_)))),
                               QSqlError::ConnectionError, QString::number(code));
    }
    onRow_ = false;
    ended_ = true;
    return false;
}

int SqliteRows::storageClass(int column) const {
    return onRow_ ? sqlite3_column_type(statement_, column) : SQLITE_NULL;
}

bool SqliteRows::realsAsDoubles() const {
    const QSql::NumericalPrecisionPolicy policy = query_.numericalPrecisionPolicy();
    return policy != QSql::LowPrecisionInt32 && policy != QSql::LowPrecisionInt64;
}

QVariant SqliteRows::value(int column) const {
    if (!onRow_)
        return {};
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
        if (realsAsDoubles())
            return QVariant(sqlite3_column_double(statement_, column));
        if (query_.numericalPrecisionPolicy() == QSql::LowPrecisionInt32)
            return QVariant(sqlite3_column_int(statement_, column));
        return QVariant(qint64(sqlite3_column_int64(statement_, column)));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                          sqlite3_column_bytes(statement_, column));
    default:
        return storedText(column);
    }
}

bool SqliteRows::isNull(int column) const { return storageClass(column) == SQLITE_NULL; }

QString SqliteRows::text(int column) const {
    switch (storageClass(column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT:
        return storedText(column);
    default:
        return readText(value(column));
    }
}

double SqliteRows::number(int column) const {
    switch (storageClass(column)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
        if (realsAsDoubles())
            return sqlite3_column_double(statement_, column);
        [[fallthrough]];
    default:
        // Text and blobs convert as Qt converts them.
        return value(column).toDouble();
    }
}

qint64 SqliteRows::integer(int column) const {
    switch (storageClass(column)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement_, column);
    default:
        // Qt rounds a real half away from zero where the engine truncates.
        return value(column).toLongLong();
    }
}

std::optional<QByteArrayView> SqliteRows::bytes(int column) const {
    switch (storageClass(column)) {
    case SQLITE_NULL:
        return QByteArrayView();
    case SQLITE_TEXT: {
        const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QByteArrayView(stored, sqlite3_column_bytes(statement_, column));
    }
    default:
        return std::nullopt;
    }
}

QString SqliteRows::storedText(int column) const {
    const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    if (std::size_t(column) >= kept_.size())
        kept_.resize(std::size_t(column) + 1);
    KeptText& kept = kept_[std::size_t(column)];
    const std::string_view now = stored ? std::string_view(stored, std::size_t(bytes)) : std::string_view();
    if (!kept.text.isNull() && now == kept.stored)
        return kept.text;
    // Kept before the engine is asked for UTF-16, which frees these bytes.
    kept.stored.assign(now);
    // Codes, names and dates are plain ASCII, the same in every encoding:
    // taken as they are stored, without the engine's copy into UTF-16.
    if (stored && std::all_of(now.begin(), now.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        kept.text = QString::fromLatin1(now.data(), qsizetype(now.size()));
    else
        kept.text = QString(static_cast<const QChar*>(sqlite3_column_text16(statement_, column)),
                            sqlite3_column_bytes16(statement_, column) / qsizetype(sizeof(QChar)));
    return kept.text;
}

}  // namespace velto::db
