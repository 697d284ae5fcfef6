#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QList>
#include <optional>

namespace velto::margin {

// One row of the exposure-margin percentages as the grid holds it: the
// stored row's identity (none for a row not yet saved) and the cells' texts.
struct ExposureMarginRow {
    std::optional<qint64> id;
    QString instrument;
    QString lotSize;
    QString percent;  // "MTM(%)"
    QString type;     // "FUTCUR", "OPTCUR" or empty: both
};

// The stored rows whose instrument begins with `prefix` (all when empty).
QList<ExposureMarginRow> exposureMargins(const Session& s, const QString& prefix = {});

// Saves the grid in one transaction: rows without an identity are inserted,
// the others rewritten by their identity alone (instrument, type, lot size
// and percentage), then the pending deletions removed by identity. Rows
// whose instrument is blank are passed over. A blank number is 0; one that
// is no number, or a value its column cannot hold, refuses the save, naming
// the row and the column, and nothing changes.
RunResult saveExposureMargins(const Session& s, const QList<ExposureMarginRow>& rows, const QList<qint64>& deletions);

}  // namespace velto::margin
