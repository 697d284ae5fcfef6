#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QStringList>

namespace velto {

// A result set read whole, as a grid shows it: each field's name and kind,
// each value as text (NULL empty). Read on one thread, shown on another.
struct ResultRows {
    QStringList columns;
    QList<db::FieldKind> kinds;
    QList<QStringList> rows;
    bool more = false;       // rows were left unread
    bool pastBytes = false;  // they were left at the byte limit
};

// What a result read into memory may hold, -1 for no limit: rows, and bytes
// of its cells' text as held (two a character).
struct ResultLimits {
    int rows = -1;
    qint64 bytes = -1;
};

// Reads `rs`, freshly opened, to its end, or as far as `limits` let it.
ResultRows readResultRows(db::Query& rs, ResultLimits limits = {});

}  // namespace velto
