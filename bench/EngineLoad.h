#pragma once

// The yardstick of the import: the engine's own bulk load of rows built
// before its clock starts. On a server one COPY ... FROM STDIN through
// libpq of the rows as COPY's text, as psql's \copy sends a file; on SQLite
// one prepared INSERT in one transaction through SQLite's C API, each value
// bound as it is. Neither goes through the program's connection, its driver
// or its loader.

#include "EmptyCompany.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QStringList>

#include <vector>

namespace velto::bench {

class EngineLoad {
public:
    // Rows for `owner`.`table`, an existing table, with values for `columns`.
    EngineLoad(EmptyCompany& company, const QString& owner, const QString& table, const QStringList& columns);

    // One row's values, in the columns' order; a column keeps the kind of
    // its first value.
    void text(QByteArrayView value);  // empty is NULL
    void integer(qint64 value);
    void number(double value);
    void endRow();

    // A day as the engine stores a DATE column's value, for text().
    static QByteArray dateText(const QDate& day);

    // Loads the rows built, in one transaction; the seconds of that alone.
    double load();
    qint64 rows() const { return rows_; }

private:
    enum class Kind : char { Text, Integer, Number };
    void next(Kind kind);
    double copy();
    double inserts();

    EmptyCompany& company_;
    QString owner_, table_;
    QStringList columns_;
    bool server_;
    qint64 rows_ = 0;
    int column_ = 0;
    std::vector<Kind> kinds_;
    // On a server: the rows as COPY's text.
    QByteArray copyText_;
    // On SQLite: per value its number, or its text's place in `texts_`
    // (offset in the high half, length in the low), each text kept once.
    std::vector<quint64> values_;
    QByteArray texts_;
    QHash<QByteArray, quint64> placed_;
};

}  // namespace velto::bench
