/*
 * Measures how fast the bare engine takes a set of rows, as a yardstick that bypasses the
 * program's own database layer. Rows are first gathered in memory by calls to text, integer and
 * number in column order, each row closed by endRow; load then sends them and returns the seconds.
 * For a server the rows are kept as ready COPY text, for SQLite as 64-bit cells beside a pool of
 * texts, so the preparation stays out of the timing. The kinds seen in the first row bind all
 * later ones.
 */
#include "EngineLoad.h"

#include "BenchRuns.h"
#include "platform/db/Identifier.h"
#include "platform/db/Values.h"

#include <QDateTime>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstring>

namespace velto::bench {

namespace {

// COPY's text format: the benchmark's texts hold no tab, line end or backslash.
void appendCopyText(QByteArray& out, QByteArrayView value) {
    // An empty text becomes NULL, as inserts does with a length of 0, so both engines store the
    // same rows.
    if (value.isEmpty())
        out += "\\N";
    else
        out += value;
}

// Takes over the result and frees it in either case. The message is copied first, because PQclear
// frees the memory it lies in.
void pgCheck(PGconn* c, PGresult* result, ExecStatusType expected, const char* what) {
    const bool ok = PQresultStatus(result) == expected;
    const QByteArray message = PQresultErrorMessage(result);
    PQclear(result);
    if (!ok)
        qFatal("%s: %s%s", what, message.constData(), PQerrorMessage(c));
}

// SQLITE_DONE counts as success because a finished INSERT step returns it instead of SQLITE_OK.
void sqliteCheck(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        qFatal("%s: %s", what, sqlite3_errmsg(db));
}

}  // namespace

// An owner without a file of its own means a server, and that choice fixes the form in which
// values are kept. The company is held by reference and has to outlive this object.
EngineLoad::EngineLoad(EmptyCompany& company, const QString& owner, const QString& table, const QStringList& columns)
    : company_(company), owner_(owner), table_(table), columns_(columns), server_(company.ownerFile(owner).isEmpty()) {}

void EngineLoad::next(Kind kind) {
    // During the first row kinds_ grows by one with each value; from the second row on it is only
    // compared.
    if (rows_ == 0 && kinds_.size() == std::size_t(column_))
        kinds_.push_back(kind);
    if (column_ >= columns_.size() || kinds_[column_] != kind)
        qFatal("a value of the wrong kind for the column %s", qPrintable(columns_.value(column_)));
    // The tab goes before each value but the first, so a row of C00001 and 5 becomes the two with
    // one tab between them, and endRow adds the line end.
    if (server_ && column_ > 0)
        copyText_ += '\t';
    ++column_;
}

void EngineLoad::text(QByteArrayView value) {
    next(Kind::Text);
    if (server_) {
        appendCopyText(copyText_, value);
        return;
    }
    const QByteArray key = value.toByteArray();
    auto placed = placed_.constFind(key);
    if (placed == placed_.cend()) {
        // Equal texts are stored once. The cell packs the offset into the upper 32 bits and the
        // length into the lower: NSE stored first gives offset 0, length 3, and C00001 after it
        // offset 3, length 6. The offset has to be taken before the text is appended. An offset
        // stays valid when the pool grows and moves, where a pointer would not.
        placed = placed_.insert(key, (quint64(texts_.size()) << 32) | quint64(value.size()));
        texts_ += value;
    }
    values_.push_back(*placed);
}

void EngineLoad::integer(qint64 value) {
    next(Kind::Integer);
    if (server_)
        copyText_ += QByteArray::number(value);
    else
        values_.push_back(quint64(value));
}

void EngineLoad::number(double value) {
    next(Kind::Number);
    if (server_) {
        // 17 significant digits are enough for a double to be read back unchanged.
        copyText_ += QByteArray::number(value, 'g', 17);
        return;
    }
    quint64 bits;
    // Keeps the exact bits in the cell; inserts copies them back into a double.
    std::memcpy(&bits, &value, sizeof bits);
    values_.push_back(bits);
}

void EngineLoad::endRow() {
    if (column_ != columns_.size())
        qFatal("a row of %d values for %lld columns", column_, static_cast<long long>(columns_.size()));
    if (server_)
        copyText_ += '\n';
    column_ = 0;
    ++rows_;
}

// Uses the program's own stored form of a date at midnight, so the yardstick writes dates as the
// program does.
QByteArray EngineLoad::dateText(const QDate& day) {
    return db::toStoredValue(QDateTime(day, QTime())).toString().toUtf8();
}

// The gathered rows are kept, so a second call would load them again.
double EngineLoad::load() { return server_ ? copy() : inserts(); }

double EngineLoad::copy() {
    const EmptyCompany::Server& server = company_.server();
    const QByteArray uri = server.uri.toUtf8(), account = server.account.toUtf8(), password = server.password.toUtf8();
    const char* keys[] = {"dbname", "user", "password", nullptr};
    const char* values[] = {uri.constData(), account.constData(), password.constData(), nullptr};
    // The last argument, 1, lets dbname hold a whole connection URI. User and password go beside
    // it, since the URI carries no account.
    PGconn* c = PQconnectdbParams(keys, values, 1);
    if (PQstatus(c) != CONNECTION_OK)
        qFatal("cannot reach the server: %s", PQerrorMessage(c));
    const QByteArray statement = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                     .arg(db::qualified(owner_, table_), columns_.join(QStringLiteral(", ")))
                                     .toUtf8();
    // Connecting stays outside the timing; BEGIN and COMMIT are inside, so the cost of making the
    // rows durable counts.
    const double taken = seconds([&] {
        pgCheck(c, PQexec(c, "BEGIN"), PGRES_COMMAND_OK, "BEGIN");
        pgCheck(c, PQexec(c, statement.constData()), PGRES_COPY_IN, "COPY");
        constexpr qsizetype kBlock = 1 << 20;
        // The length is passed as an int, so the text goes in pieces of at most 1 MiB: 2.5 MiB
        // makes three calls. A piece may end in the middle of a row.
        for (qsizetype at = 0; at < copyText_.size(); at += kBlock)
            if (PQputCopyData(c, copyText_.constData() + at, int(qMin(kBlock, copyText_.size() - at))) != 1)
                qFatal("COPY: %s", PQerrorMessage(c));
        if (PQputCopyEnd(c, nullptr) != 1)
            qFatal("COPY: %s", PQerrorMessage(c));
        pgCheck(c, PQgetResult(c), PGRES_COMMAND_OK, "COPY");
        // libpq accepts the next command only after PQgetResult has returned null, so COMMIT has
        // to wait for this loop.
        while (PGresult* rest = PQgetResult(c))
            PQclear(rest);
        pgCheck(c, PQexec(c, "COMMIT"), PGRES_COMMAND_OK, "COMMIT");
    });
    PQfinish(c);
    return taken;
}

double EngineLoad::inserts() {
    sqlite3* db = nullptr;
    sqliteCheck(db,
                sqlite3_open_v2(company_.ownerFile(owner_).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
                "open");
    QStringList marks(columns_.size(), QStringLiteral("?"));
    // The table stands without its owner, because the file opened here is the owner's own
    // database.
    const QByteArray statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table_, columns_.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                                     .toUtf8();
    sqlite3_stmt* insert = nullptr;
    sqliteCheck(db, sqlite3_prepare_v2(db, statement.constData(), -1, &insert, nullptr), "prepare");
    const int width = int(columns_.size());
    const double taken = seconds([&] {
        sqliteCheck(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "BEGIN");
        // The cells lie row after row, so one pointer walks through them all; with 3 columns, row
        // 2 starts at cell 6.
        const quint64* value = values_.data();
        for (qint64 row = 0; row < rows_; ++row) {
            for (int i = 0; i < width; ++i, ++value) {
                switch (kinds_[i]) {
                case Kind::Text:
                    if (const int length = int(*value & 0xFFFFFFFFu); length == 0)
                        sqlite3_bind_null(insert, i + 1);
                    else
                        sqlite3_bind_text(insert, i + 1, texts_.constData() + (*value >> 32), length, SQLITE_STATIC);
                    break;
                case Kind::Integer:
                    sqlite3_bind_int64(insert, i + 1, qint64(*value));
                    break;
                case Kind::Number: {
                    double number;
                    std::memcpy(&number, value, sizeof number);
                    sqlite3_bind_double(insert, i + 1, number);
                    break;
                }
                }
            }
            sqliteCheck(db, sqlite3_step(insert), "INSERT");
            // Makes the statement ready for the next row. The old bindings remain, but the next
            // row binds each column anew.
            sqlite3_reset(insert);
        }
        sqliteCheck(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "COMMIT");
    });
    // The statement goes first, as sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return taken;
}

}  // namespace velto::bench
