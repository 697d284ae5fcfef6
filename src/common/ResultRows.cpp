/*
 * Copies an open query into memory until the rows end or a limit is met, leaving `more` true if a
 * record is still waiting.
 */
#include "ResultRows.h"

namespace velto {

ResultRows readResultRows(db::Query& rs, ResultLimits limits) {
    ResultRows result;
    // Fields of expressions show their kind only in a record.
    bool more = rs.next();
    const int fields = rs.columnCount();
    for (int i = 0; i < fields; ++i) {
        result.columns << rs.columnName(i);
        result.kinds << rs.fieldKind(i);
    }
    qint64 bytes = 0;
    while (more && (limits.rows < 0 || result.rows.size() < limits.rows)) {
        QStringList row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i) {
            row << rs.text(i);
            bytes += row.last().size() * qint64(sizeof(QChar));
        }
        // The row that crosses the byte limit is dropped whole; `more` stays true because the
        // query has not moved past it.
        if (limits.bytes >= 0 && bytes > limits.bytes) {
            result.pastBytes = true;
            break;
        }
        result.rows << row;
        more = rs.next();
    }
    result.more = more;
    return result;
}

}  // namespace velto
