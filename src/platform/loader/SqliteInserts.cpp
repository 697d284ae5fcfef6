#include "RowSink.h"

#include "platform/db/Dialect.h"

#include <QSqlError>

#include <sqlite3.h>

#include <vector>

namespace velto::loader {

namespace {

// One prepared insert, bound and stepped per row: SQLite's fastest way in,
// inside the caller's transaction.
class SqliteInserts final : public RowSink {
public:
    SqliteInserts(sqlite3* connection, const db::Dialect& dialect, QString insert)
        : connection_(connection), dialect_(dialect), insert_(std::move(insert)) {
        if (sqlite3_prepare_v2(connection_, insert_.toUtf8().constData(), -1, &statement_, nullptr) != SQLITE_OK)
            throw error();
    }

    ~SqliteInserts() override { sqlite3_finalize(statement_); }

    void null() override { check(sqlite3_bind_null(statement_, ++index_)); }

    // Bound as UTF-8, the database's own encoding, from a buffer of the row
    // that stays until the row is written: bound as UTF-16, each text was
    // copied and then translated by the engine, two allocations a value.
    // The buffers keep their storage from row to row, so that the plain
    // ASCII of the exchanges' files is copied without an allocation.
    void text(QStringView value) override {
        if (std::size_t(index_) >= texts_.size())
            texts_.resize(index_ + 1);
        QByteArray& utf8 = texts_[index_];
        utf8.resize(value.size());
        char* out = utf8.data();
        for (const QChar c : value) {
            if (c.unicode() >= 0x80) {
                utf8 = value.toUtf8();
                break;
            }
            *out++ = char(c.unicode());
        }
        check(sqlite3_bind_text(statement_, ++index_, utf8.constData(), int(utf8.size()), SQLITE_STATIC));
    }

    void number(double value) override { check(sqlite3_bind_double(statement_, ++index_, value)); }

    void integer(qint64 value) override { check(sqlite3_bind_int64(statement_, ++index_, value)); }

    void endRow() override {
        index_ = 0;
        if (sqlite3_step(statement_) != SQLITE_DONE) {
            const db::DbError failure = error();
            sqlite3_reset(statement_);
            throw failure;
        }
        sqlite3_reset(statement_);
    }

    void finish() override {}

    void abandon() noexcept override { sqlite3_reset(statement_); }

private:
    void check(int status) const {
        if (status != SQLITE_OK)
            throw error();
    }

    db::DbError error() const {
        const QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(connection_)), QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(connection_)));
        return dialect_.translate(e, insert_);
    }

    sqlite3* connection_;
    const db::Dialect& dialect_;
    QString insert_;
    sqlite3_stmt* statement_ = nullptr;
    int index_ = 0;
    std::vector<QByteArray> texts_;  // the row's texts, by parameter
};

}  // namespace

std::unique_ptr<RowSink> sqliteInserts(void* connection, const db::Dialect& dialect, const QString& insert) {
    return std::make_unique<SqliteInserts>(static_cast<sqlite3*>(connection), dialect, insert);
}

}  // namespace velto::loader
