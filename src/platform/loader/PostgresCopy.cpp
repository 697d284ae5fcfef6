#include "NumberText.h"
#include "RowSink.h"

#include "platform/db/Dialect.h"

#include <QSqlError>

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velto::loader {

namespace {

// Rows go to the server in blocks of about this size. The driver waits
// until a whole block is in the connection's socket, which holds some
// 200 KB: with blocks of a megabyte the server had read the socket empty
// and sat idle while the next block was made, and a day's load took the
// two one after the other. A block well inside the socket lets the server
// read one while the next is made.
constexpr qsizetype kBlockBytes = qsizetype{64} * 1024;
// Room enough for any number's text.
constexpr qsizetype kNumberBytes = 32;

// COPY's text format: values between tabs, rows ended by a line feed, NULL
// as \N, and backslash, tab, line feed and carriage return escaped. Values
// go as UTF-8, the client encoding the driver sets.
class PostgresCopy final : public RowSink {
public:
    PostgresCopy(PGconn* connection, const db::Dialect& dialect, QString copy)
        : connection_(connection), dialect_(dialect), copy_(std::move(copy)) {
        switch (PQtransactionStatus(connection_)) {
        case PQTRANS_INTRANS:
        case PQTRANS_INERROR:  // the server refuses the COPY with its own message
            break;
        case PQTRANS_ACTIVE:
            throw db::DbError(db::ora::Other, QStringLiteral("a statement is still being read on the session's "
                                                             "connection: the bulk loader cannot start"));
        default:
            throw db::DbError(db::ora::Other, QStringLiteral("the session's connection is not inside a transaction"));
        }
        PGresult* result = PQexec(connection_, copy_.toUtf8().constData());
        if (PQresultStatus(result) != PGRES_COPY_IN) {
            const db::DbError failure = error(result);
            PQclear(result);
            throw failure;
        }
        PQclear(result);
    }

    void null() override {
        char* out = separated(room(3));
        *out++ = '\\';
        *out++ = 'N';
        used(out);
    }

    void text(QStringView value) override {
        // Room for the worst case: three bytes for every UTF-16 unit.
        char* out = separated(room(1 + 3 * value.size()));
        const char16_t* in = value.utf16();
        const qsizetype n = value.size();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t c = in[i];
            if (c < 0x80) {
                switch (c) {
                case u'\\':
                    *out++ = '\\';
                    *out++ = '\\';
                    break;
                case u'\t':
                    *out++ = '\\';
                    *out++ = 't';
                    break;
                case u'\n':
                    *out++ = '\\';
                    *out++ = 'n';
                    break;
                case u'\r':
                    *out++ = '\\';
                    *out++ = 'r';
                    break;
                default:
                    *out++ = char(c);
                }
                continue;
            }
            if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
                continue;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
                c = QChar::surrogateToUcs4(char16_t(c), in[++i]);
                *out++ = char(0xF0 | (c >> 18));
                *out++ = char(0x80 | ((c >> 12) & 0x3F));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
                continue;
            }
            if (QChar::isSurrogate(c))
                c = QChar::ReplacementCharacter;
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
        used(out);
    }

    // COPY reads the text as the column's number.
    void numberText(QStringView value) override { text(value); }

    void number(double value) override {
        if (!std::isfinite(value))
            throw std::invalid_argument("the bulk loader writes finite numbers only");
        used(decimalNumberText(value, separated(room(1 + kNumberBytes))));
    }

    void integer(qint64 value) override {
        char* out = separated(room(1 + kNumberBytes));
        used(std::to_chars(out, out + kNumberBytes, value).ptr);
    }

    void endRow() override {
        char* out = room(1);
        *out++ = '\n';
        used(out);
        first_ = true;
        if (used_ >= kBlockBytes)
            flush();
    }

    void finish() override {
        flush();
        if (PQputCopyEnd(connection_, nullptr) != 1)
            throw error(nullptr);
        done_ = true;
        collect();
    }

    void abandon() noexcept override {
        if (done_)
            return;
        done_ = true;
        PQputCopyEnd(connection_, "the bulk load was given up");
        while (PGresult* result = PQgetResult(connection_))
            PQclear(result);
    }

private:
    // Each value is written straight into the block: resizing a byte array
    // for every value and separator cost more than the values' characters.
    char* room(qsizetype bytes) {
        if (used_ + bytes > qsizetype(buffer_.size()))
            buffer_.resize(std::max(2 * buffer_.size(), std::size_t(used_ + bytes)));
        return buffer_.data() + used_;
    }

    void used(const char* end) { used_ = end - buffer_.data(); }

    char* separated(char* out) {
        if (!first_)
            *out++ = '\t';
        first_ = false;
        return out;
    }

    void flush() {
        if (used_ == 0)
            return;
        if (PQputCopyData(connection_, buffer_.data(), int(used_)) != 1)
            throw error(nullptr);
        used_ = 0;
    }

    // The COPY's outcome: every result until none is left.
    void collect() {
        std::optional<db::DbError> failure;
        while (PGresult* result = PQgetResult(connection_)) {
            if (PQresultStatus(result) != PGRES_COMMAND_OK && !failure)
                failure = error(result);
            PQclear(result);
        }
        if (failure)
            throw *failure;
    }

    db::DbError error(const PGresult* result) const {
        const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection_);
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const QSqlError e(QString(), QString::fromUtf8(message), QSqlError::StatementError,
                          QString::fromLatin1(state ? state : ""));
        return dialect_.translate(e, copy_);
    }

    PGconn* connection_;
    const db::Dialect& dialect_;
    QString copy_;
    std::vector<char> buffer_ = std::vector<char>(kBlockBytes + qsizetype{64} * 1024);
    qsizetype used_ = 0;  // of the buffer, in bytes
    bool first_ = true;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<RowSink> postgresCopy(void* connection, const db::Dialect& dialect, const QString& copy) {
    return std::make_unique<PostgresCopy>(static_cast<PGconn*>(connection), dialect, copy);
}

}  // namespace velto::loader
