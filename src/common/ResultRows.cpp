#include "ResultRows.h"

namespace velto {

ResultRows readResultRows(db::Query& rs, int maxRows) {
    ResultRows result;
    // Fields of expressions show their kind only in a record.
    bool more = rs.next();
    const int fields = rs.columnCount();
    for (int i = 0; i < fields; ++i) {
        result.columns << rs.columnName(i);
        result.kinds << rs.fieldKind(i);
    }
    while (more && (maxRows < 0 || result.rows.size() < maxRows)) {
        QStringList row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row << rs.text(i);
        result.rows << row;
        more = rs.next();
    }
    result.more = more;
    return result;
}

}  // namespace velto
