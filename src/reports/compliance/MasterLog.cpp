/*
 * Searches the change journal and returns its rows as lists of text for display. headerConditions
 * turns a filter into one SQL condition and fills the matching parameters; the column, header and
 * bulk detail searches share it, so they agree on which headers fall in the range. Headers and
 * their changed columns are tied by LOG_ID. Nothing is written or kept between calls.
 */
#include "MasterLog.h"

#include <QDateTime>
#include <QLocale>

namespace velto::reports::compliance {

namespace {

// The headers of the filter, as a condition on the header alias H.
QString headerConditions(const Session& s, const MasterLogFilter& f, db::Params& params) {
    // The range is half open so that both dates count whole: from and to both 5 March take 5 March
    // 00:00 up to, but not including, 6 March 00:00. Values are bound by position, so each
    // condition below must add its question mark and its value in the same order.
    QString where = QStringLiteral("H.LOG_DATE >= ? AND H.LOG_DATE < ?");
    params.add(f.from.startOfDay()).add(f.to.addDays(1).startOfDay());
    if (!f.table.isEmpty()) {
        where += QStringLiteral(" AND H.LOG_TABLE_NAME = ?");
        params.add(f.table);
    }
    // EXISTS picks a header by one of its changes without adding rows to the outer query.
    if (!f.column.isEmpty()) {
        where += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 D WHERE D.LOG_ID = H.LOG_ID AND D.COL_NAME = ?)")
                     .arg(s.table(tables::MASTER_LOG_DETAIL));
        params.add(f.column);
    }
    if (!f.action.isEmpty()) {
        where += QStringLiteral(" AND H.LOG_ACTION = ?");
        params.add(f.action);
    }
    return where;
}

QList<QStringList> detailRows(db::Query q) {
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{q.text(0), q.text(1), q.text(2), q.text(3)};
    return rows;
}

}  // namespace

QStringList masterLogTables(const Session& s) {
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT LOG_TABLE_NAME FROM %1 WHERE LOG_TABLE_NAME IS NOT NULL "
                                         "ORDER BY LOG_TABLE_NAME")
                              .arg(s.table(tables::MASTER_LOG)));
    QStringList names;
    while (q.next())
        names << q.text(0);
    return names;
}

QStringList masterLogColumns(const Session& s, const MasterLogFilter& f) {
    MasterLogFilter anyTable = f;
    // With table and column cleared, the list depends on the dates and action alone, so a column
    // already chosen does not shrink its own list of choices.
    anyTable.table.clear();
    anyTable.column.clear();
    db::Params params;
    const QString where = headerConditions(s, anyTable, params);
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT D.COL_NAME FROM %1 D JOIN %2 H ON H.LOG_ID = D.LOG_ID "
                                         "WHERE %3 AND D.COL_NAME IS NOT NULL ORDER BY D.COL_NAME")
                              .arg(s.table(tables::MASTER_LOG_DETAIL), s.table(tables::MASTER_LOG), where),
                          params);
    QStringList names;
    while (q.next())
        names << q.text(0);
    return names;
}

QList<QStringList> masterLogHeaders(const Session& s, const MasterLogFilter& f) {
    db::Params params;
    const QString where = headerConditions(s, f, params);
    auto q = s.db().query(QStringLiteral("SELECT H.LOG_ID, H.LOG_USER, H.LOG_IP, H.LOG_ACTION, H.LOG_DATE, H.LOG_APP, "
                                         "H.CLIENT_CODE, H.LOG_TABLE_NAME FROM %1 H WHERE %2 "
                                         "ORDER BY H.LOG_DATE, H.LOG_ID")
                              .arg(s.table(tables::MASTER_LOG), where),
                          params);
    QList<QStringList> rows;
    const QLocale locale;
    while (q.next()) {
        QStringList row;
        // Column 4 is LOG_DATE, shown in the user's short format; the database has already sorted
        // by the real date, so the text does not affect the order.
        for (int col = 0; col < 8; ++col)
            row << (col == 4 ? locale.toString(q.value(col).toDateTime(), QLocale::ShortFormat) : q.text(col));
        rows << row;
    }
    return rows;
}

QList<QStringList> masterLogDetail(const Session& s, const QString& logId) {
    // An id that is not a number converts to 0 and is looked up as that.
    return detailRows(s.db().query(QStringLiteral("SELECT LOG_ID, COL_NAME, OLD_VALUE, NEW_VALUE FROM %1 "
                                                  "WHERE LOG_ID = ? ORDER BY COL_NAME")
                                       .arg(s.table(tables::MASTER_LOG_DETAIL)),
                                   {logId.toLongLong()}));
}

QList<QStringList> masterLogDetails(const Session& s, const MasterLogFilter& f) {
    db::Params params;
    // The filter's column picks headers, not details: searching for X, a header that changed X and
    // Y returns both rows.
    const QString where = headerConditions(s, f, params);
    return detailRows(s.db().query(QStringLiteral("SELECT D.LOG_ID, D.COL_NAME, D.OLD_VALUE, D.NEW_VALUE FROM %1 D "
                                                  "JOIN %2 H ON H.LOG_ID = D.LOG_ID WHERE %3 "
                                                  "ORDER BY D.LOG_ID, D.COL_NAME")
                                       .arg(s.table(tables::MASTER_LOG_DETAIL), s.table(tables::MASTER_LOG), where),
                                   params));
}

}  // namespace velto::reports::compliance
