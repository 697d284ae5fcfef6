#pragma once

#include "common/Session.h"

namespace velto::billing {

// Gives each of the `rows` rows of the session's work table `table` (its
// `columns` filled, CONTROLNO empty) a control number of its own from the
// general sequence, drawn in one statement.
void numberWorkRows(const Session& s, const QString& table, const QStringList& columns, qint64 rows);

}  // namespace velto::billing
