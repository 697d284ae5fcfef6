#pragma once

#include "SqlText.h"
#include "platform/reports/RowSource.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// A position report's statement and the fields its rows carry: the
// statement's columns in its order, then the fields that are the same on
// every row (the chosen exchange, the days), which need no round trip.
struct PositionQuery {
    SqlText sql;
    QStringList columns;
    QStringList dateColumns;  // those of `columns` that hold days, as days or day numbers
    QStringList textColumns;  // those that hold text; the rest are numbers
    QStringList constantFields;
    QVariantList constantValues;

    // The rows as a layout reads them, the statement run anew each time they
    // are opened and streamed row by row.
    report::RowSource rows(const Session& session) const;
};

// The rows of `sql` under `fields`: the statement's columns, then
// `constants` on every row, days read as days; run anew at every opening.
report::RowSource streamedRows(const Session& session, const SqlText& sql, const QStringList& fields,
                               std::vector<db::FieldKind> kinds, const QVariantList& constants);

}  // namespace velto::reports::positions
