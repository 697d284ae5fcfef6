/*
 * Builds the SQL condition, bound values and ordering that hold an import's statements to its own
 * rows. A statement must take where() and params() from the same scope, since the first writes the
 * marks that the second fills. Scopes made by rows() share one temporary table per session, so
 * prepare() has to run first, and a later rows() call changes what an earlier such scope selects.
 */
#include "TradeScope.h"

#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::trades {

namespace {
const QString kRowSet = QStringLiteral("VT_SCOPE_ROWS");
}  // namespace

TradeScope TradeScope::waiting(const Session& s, const QString& dayTable, const QString& exchange, const QDate& date) {
    return {db::qualified(s.user, dayTable), exchange, date, false, {}};
}

TradeScope TradeScope::rowIdsOf(const Session& s, const QString& dayTable, const QString& exchange, const QDate& date,
                                RowIds span) {
    TradeScope scope = waiting(s, dayTable, exchange, date);
    scope.rowIds = span;
    return scope;
}

void TradeScope::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, kRowSet, db::parseColumnList(QStringLiteral("(SERIAL NUMBER(14))")));
    c.execute(QStringLiteral("CREATE INDEX VT_SCOPE_ROWS_IDX ON %1 (SERIAL)").arg(kRowSet));
}

TradeScope TradeScope::rows(const Session& s, const schema::Table& table, const QString& exchange, const QDate& date,
                            const QList<qint64>& serials) {
    db::Connection& c = s.db();
    // Emptied first, so that serials of an earlier call do not stay selected; an empty list leaves
    // a scope that matches no row.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kRowSet));
    loader::TableWriter writer(c, loader::TableName{{}, kRowSet}, {QStringLiteral("SERIAL")});
    for (const qint64 serial : serials) {
        writer.integer(serial);
        writer.endRow();
    }
    writer.finish();
    return {s.table(table), exchange, date, true, {}};
}

QString TradeScope::where(const QString& a) const {
    const QString p = a.isEmpty() ? QString() : a + QLatin1Char('.');
    if (rowSet)
        return QStringLiteral("%1TRN_SLNO IN (SELECT SERIAL FROM %2)").arg(p, kRowSet);
    // BETWEEN takes in both ends; a default span, 0 to -1, matches no row.
    if (rowIds)
        return QStringLiteral("%1%2 BETWEEN ? AND ?").arg(p, QLatin1String(db::kRowIdColumn));
    // The date's mark stands before the exchange's, the order in which params() lists them.
    return QStringLiteral("%1IMP_FLAG IS NULL AND %1TRADE_DATE = ? AND %1EXCHANGE = ?").arg(p);
}

db::Params TradeScope::params() const {
    if (rowIds)
        return {rowIds->first, rowIds->last};
    return rowSet ? db::Params{} : db::Params{date, exchange};
}

QString TradeScope::order(const QString& a) const {
    if (!rowIds)
        return {};
    // The leading space lets the clause be appended straight after where().
    return QStringLiteral(" ORDER BY %1%2")
        .arg(a.isEmpty() ? QString() : a + QLatin1Char('.'), QLatin1String(db::kRowIdColumn));
}

db::Params joined(std::initializer_list<db::Params> parts) {
    db::Params all;
    for (const db::Params& part : parts)
        all.append(part);
    return all;
}

}  // namespace velto::trades
