#include "RowSink.h"

#include "platform/db/Dialect.h"

#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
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
        const auto parameters = std::size_t(sqlite3_bind_parameter_count(statement_));
        texts_.resize(parameters);
        bound_.resize(parameters, Bound::Other);
    }

    ~SqliteInserts() override { sqlite3_finalize(statement_); }

    // A statement keeps its values from row to row: a NULL, or a text of
    // the row's buffer that is the same again, is bound once, not for every
    // row (each bind takes the connection's lock).
    void null() override {
        Bound& bound = bound_[std::size_t(index_++)];
        if (bound == Bound::Null)
            return;
        check(sqlite3_bind_null(statement_, index_));
        bound = Bound::Null;
    }

    // Bound as UTF-8, the database's own encoding, from a buffer of the row
    // that stays until the row is written: bound as UTF-16, each text was
    // copied and then translated by the engine, two allocations a value.
    // The buffers, one per parameter, keep their storage from row to row,
    // so that the plain ASCII of the exchanges' files is copied without an
    // allocation.
    void text(QStringView value) override {
        std::string& utf8 = texts_.at(std::size_t(index_));
        Bound& bound = bound_[std::size_t(index_++)];
        const char16_t* in = value.utf16();
        const auto size = std::size_t(value.size());
        if (bound == Bound::Text && utf8.size() == size && std::equal(in, in + size, utf8.begin()))
            return;
        bound = Bound::Other;
        utf8.resize(size);
        char* out = utf8.data();
        // One pass the compiler can widen, without a test per character.
        char16_t any = 0;
        for (std::size_t i = 0; i < size; ++i) {
            any |= in[i];
            out[i] = char(in[i]);
        }
        if (any >= 0x80)
            utf8 = value.toUtf8().toStdString();
        check(sqlite3_bind_text(statement_, index_, utf8.data(), int(utf8.size()), SQLITE_STATIC));
        // A text beyond ASCII is compared as UTF-16 above, so it is bound again.
        bound = any >= 0x80 ? Bound::Other : Bound::Text;
    }

    // A whole number goes in as the integer the column would make of its
    // text, without the engine reading the text; any other as its text,
    // which the column reads as it always has.
    void numberText(QStringView value) override {
        if (const std::optional<qint64> whole = wholeNumber(value))
            integer(*whole);
        else
            text(value);
    }

    void number(double value) override {
        bound_[std::size_t(index_)] = Bound::Other;
        check(sqlite3_bind_double(statement_, ++index_, value));
    }

    void integer(qint64 value) override {
        bound_[std::size_t(index_)] = Bound::Other;
        check(sqlite3_bind_int64(statement_, ++index_, value));
    }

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
    // "-12", "12.000": digits that fit an integer, and only zeros after the point.
    static std::optional<qint64> wholeNumber(QStringView text) {
        constexpr qsizetype kDigits = 18;
        qsizetype i = text.startsWith(u'-') ? 1 : 0;
        const qsizetype from = i;
        qint64 whole = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            if (i - from == kDigits)
                return std::nullopt;
            whole = whole * 10 + (text[i].unicode() - u'0');
        }
        if (i == from)
            return std::nullopt;
        if (i < text.size() && text[i] == u'.')
            for (++i; i < text.size() && text[i] == u'0'; ++i) {
            }
        if (i != text.size())
            return std::nullopt;
        return from == 0 ? whole : -whole;
    }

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
    std::vector<std::string> texts_;         // the row's texts, by parameter
    enum class Bound { Other, Null, Text };  // what each parameter holds now
    std::vector<Bound> bound_;
};

}  // namespace

std::unique_ptr<RowSink> sqliteInserts(void* connection, const db::Dialect& dialect, const QString& insert) {
    return std::make_unique<SqliteInserts>(static_cast<sqlite3*>(connection), dialect, insert);
}

}  // namespace velto::loader
