#pragma once

#include <QByteArrayView>
#include <QSqlError>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

class QSqlQuery;
struct sqlite3_stmt;

namespace velto::db {

// The rows of an embedded database's query, read straight from its
// statement once the driver has run it. The driver turns every column of
// every row into a cached value before anyone asks for one: a report of a
// few columns out of twenty spent most of its read there. Here a value is
// made only when it is asked for, and made as the driver makes it (text,
// integer, real by the query's precision policy, blob, NULL as a null text).
class SqliteRows {
public:
    // `query` has been run: the driver has stepped its statement onto the
    // first row, if there is one.
    explicit SqliteRows(const QSqlQuery& query);

    // On to the next row; false at the end and after it, or on an error
    // (lastError then tells, in the driver's words).
    bool next();
    bool onRow() const { return onRow_; }
    const QSqlError& lastError() const { return error_; }

    // The current row's value; an invalid value off a row.
    QVariant value(int column) const;
    // What value(column) gives as NULL, text, number or integer, read from
    // the statement as the engine holds it, without a value made for it: a
    // register reads hundreds of thousands of amounts this way.
    bool isNull(int column) const;
    QString text(int column) const;
    double number(int column) const;
    qint64 integer(int column) const;
    // A text's stored bytes (a null view for NULL); nullopt for a number or
    // a blob, which the engine would convert in place.
    std::optional<QByteArrayView> bytes(int column) const;

private:
    // The engine's storage class of the column on the current row; NULL off a row.
    int storageClass(int column) const;
    // Reals are read as doubles (not truncated to integers by the query's policy).
    bool realsAsDoubles() const;
    QString storedText(int column) const;

    // The last text read from each column, by its stored bytes: a report's
    // codes, names and states repeat down its rows, and a repeat is given
    // the text made before instead of a new one.
    struct KeptText {
        std::string stored;
        QString text;
    };

    const QSqlQuery& query_;
    sqlite3_stmt* statement_ = nullptr;
    bool started_ = false;
    bool onRow_ = false;
    bool ended_ = false;
    QSqlError error_;
    mutable std::vector<KeptText> kept_;
};

}  // namespace velto::db
