/*
 * Replaces a statement's window row numbers with arithmetic on row ids when those ids have no gap.
 * The columns and values given here go into a measuring query, its result row is read back, and
 * only then can the serials be rewritten. Until a run is known, the serials stay as they are.
 */
#include "RowIdRun.h"

#include "platform/db/Dialect.h"

namespace velto::trades {

namespace {
// How an embedded database's sequence numbers the rows of one statement.
const QString kWindow = QStringLiteral("ROW_NUMBER() OVER ()");
}  // namespace

RowIdRun::RowIdRun(const db::Connection& c, const TradeScope& scope)
    : lookedFor_(c.dialect().engine() == db::Engine::Sqlite && !scope.rowSet && !scope.rowIds) {
    // A span of row ids is a run already, numbered by ROW_ID itself.
    if (c.dialect().engine() == db::Engine::Sqlite && scope.rowIds)
        first_ = scope.rowIds->first;
}

QString RowIdRun::columns(const QString& condition) const {
    if (!lookedFor_)
        return {};
    return QStringLiteral(
               ", SUM(CASE WHEN %1 THEN 1 ELSE 0 END), MIN(CASE WHEN %1 THEN T.rowid END), "
               "MAX(CASE WHEN %1 THEN T.rowid END)")
        .arg(condition);
}

db::Params RowIdRun::params(const db::Params& conditionParams) const {
    return lookedFor_ ? joined({conditionParams, conditionParams, conditionParams}) : db::Params{};
}

void RowIdRun::read(const db::Row& row, int at) {
    if (!lookedFor_)
        return;
    const qint64 count = row.integer(at), first = row.integer(at + 1), last = row.integer(at + 2);
    // Row ids are unique, so the span equals the count only without a gap: ids 11 to 15 with 5
    // rows pass, with 13 left out 4 rows do not.
    if (count > 0 && last - first + 1 == count)
        first_ = first;
}

bool RowIdRun::numbers(QString& serials, const QString& rowId) const {
    if (!first_ || !serials.contains(kWindow))
        return false;
    // With a first id of 11 this subtracts 10, so row 11 gets 1.
    serials.replace(kWindow, QStringLiteral("(%1 - %2)").arg(rowId).arg(*first_ - 1));
    return true;
}

}  // namespace velto::trades
