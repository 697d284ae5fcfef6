#pragma once

#include <QString>
#include <QStringView>

#include <memory>

namespace velto::db {
class Dialect;
}

// The engines' own bulk paths behind TableWriter.
namespace velto::loader {

class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void null() = 0;
    virtual void text(QStringView value) = 0;        // never empty
    virtual void numberText(QStringView value) = 0;  // never empty; see TableWriter::numberText
    virtual void number(double value) = 0;
    virtual void integer(qint64 value) = 0;
    virtual void endRow() = 0;
    virtual void finish() = 0;
    // A write given up half-way: the engine is told, and its work stays for
    // the caller's rollback.
    virtual void abandon() noexcept = 0;
};

// `connection` is the driver's PGconn*; `copy` the COPY ... FROM STDIN statement.
std::unique_ptr<RowSink> postgresCopy(void* connection, const db::Dialect& dialect, const QString& copy);
// `connection` is the driver's sqlite3*; `insert` the INSERT with one "?" per column.
std::unique_ptr<RowSink> sqliteInserts(void* connection, const db::Dialect& dialect, const QString& insert);

}  // namespace velto::loader
