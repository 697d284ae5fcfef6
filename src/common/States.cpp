/*
 * Reads the two state tables, STATEMST and GSTSTATEMST, each through one helper that takes an
 * optional condition. The public functions differ only in the condition they pass, so column order
 * and sorting are set in one place per table. Look-ups by code return nullopt when no row matches.
 */
#include "States.h"

#include "LikePattern.h"

namespace velto {

namespace {

QList<StateRow> readStates(const Session& s, const QString& condition, const db::Params& params) {
    QList<StateRow> rows;
    // The condition is joined straight onto the table name, so it must start with a space or be
    // empty.
    auto q = s.db().query(QStringLiteral("SELECT CODE, NAME, UT, STATEID, STATE_GSTIN FROM %1%2 ORDER BY NAME")
                              .arg(s.table(tables::STATEMST), condition),
                          params);
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4)});
    return rows;
}

QList<GstStateRow> readGstStates(const Session& s, const QString& condition, const db::Params& params) {
    QList<GstStateRow> rows;
    auto q = s.db().query(QStringLiteral("SELECT CODE, NAME, UT, STATE_GSTIN FROM %1%2 ORDER BY CODE")
                              .arg(s.table(tables::GSTSTATEMST), condition),
                          params);
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    return rows;
}

}  // namespace

QList<StateRow> searchStates(const Session& s, const QString& prefix) {
    if (prefix.isEmpty())
        return readStates(s, {}, {});
    // Only the typed prefix is upper-cased: 'guj' looks for stored names beginning with 'GUJ'.
    return readStates(s, QStringLiteral(" WHERE NAME LIKE ? ESCAPE '\\'"), {beginsWith(prefix.toUpper())});
}

std::optional<StateRow> stateOfCode(const Session& s, const QString& code) {
    const QList<StateRow> rows = readStates(s, QStringLiteral(" WHERE CODE = ?"), {code});
    if (rows.isEmpty())
        return std::nullopt;
    // If a code is held twice, the first by name is taken.
    return rows.first();
}

QList<GstStateRow> gstStates(const Session& s) { return readGstStates(s, {}, {}); }

std::optional<GstStateRow> gstStateOfCode(const Session& s, const QString& code) {
    const QList<GstStateRow> rows = readGstStates(s, QStringLiteral(" WHERE CODE = ?"), {code});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

}  // namespace velto
