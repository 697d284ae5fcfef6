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
    bool more = false;  // rows were left unread
};

// Reads `rs`, freshly opened, to its end, or to `maxRows` rows when that is
// not -1.
ResultRows readResultRows(db::Query& rs, int maxRows = -1);

}  // namespace velto
