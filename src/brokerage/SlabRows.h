#pragma once

#include "common/Session.h"
#include "platform/db/Dialect.h"

#include <QDate>
#include <QVariantList>

namespace velto::brokerage {

// Rows of the slab table as the masters move them between the table and its
// log: the slab columns in a fixed order (kSlabColumns), read and written
// with bound values.

enum SlabColumn {
    Exchange,
    Owner,
    From,
    To,
    SlabType,
    Side,
    Instrument,
    Symbol,
    Basis,
    FixedBrok,
    FixMin,
    Expiry,
    Sale,
    ShareRate,
    LowerRate,
    LowerMin,
    SlabColumnCount
};

// "EXCHANGE, SLB_CLIENTCD, ...", in SlabColumn order.
const QString& slabColumnList();

// One row: a value per SlabColumn, NULLs kept; rows read from the table
// carry their row identity after them (kSlabRowId).
using SlabRow = QVariantList;
inline constexpr int kSlabRowId = SlabColumnCount;

// The server's clock read once for one save: every row it writes carries it.
struct ChangeStamp {
    QString userId, machine;  // machine as the row records it
    QDate date;
    QString time;  // "HH:mm:ss"
};
ChangeStamp changeStamp(const Session& s, const QString& userId, const QString& machine);

// Values bound in order.
db::Params toParams(const QVariantList& values);

// Rows of the slab table matching `where` (bound by `params`), in stored order.
QList<SlabRow> readSlabRows(const Session& s, const QString& where, const QVariantList& params);
// A row into the slab table, with CODETYPE and the change columns.
void insertSlabRow(const Session& s, const SlabRow& row, const QString& codeType, const ChangeStamp& stamp);
// A row into the log under `status`.
void logSlabRow(const Session& s, const SlabRow& row, const QString& status, const ChangeStamp& stamp);

// An empty basis is read as "Value" everywhere; log rows of changes and
// removals say so.
QVariant basisOrValue(const QVariant& basis);

}  // namespace velto::brokerage
