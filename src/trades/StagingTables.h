#pragma once

#include "StagingWriter.h"
#include "platform/db/ColumnDef.h"

#include <map>

// What the parts of the staging writer share: the session's work tables,
// where each column's value sits in a trade, and the duplicate keys.
namespace velto::trades {

// Where a column's value sits in a trade: one of its texts, numbers or days.
struct TradeField {
    QString StagedTrade::*text = nullptr;
    std::optional<double> StagedTrade::*number = nullptr;
    QDate StagedTrade::*day = nullptr;
};

namespace staging {

inline const QString kIncoming = QStringLiteral("VT_INCOMING");
inline const QString kHeld = QStringLiteral("VT_HELD");
inline const QString kFilters = QStringLiteral("VT_STAGING_FILTER");

// The trade's field of each column of the day's table that a trade gives.
const std::map<QString, TradeField>& fields();

// The day's table's columns but ROW_ID.
QList<db::ColumnDef> dayColumns(const Session& s, const QString& dayTable);

// The duplicate key's columns, compared as the database compares numbers.
QStringList keyColumns(DuplicateKey key);

}  // namespace staging
}  // namespace velto::trades
