/*
 * Runs the list's own SQL on the session's database and turns the result into text; a query that
 * finds no rows still yields the heading line.
 */
#include "CheckListNotes.h"

#include "common/Session.h"

namespace velto::batch {

QStringList checkListNotes(Session& s, const brokerage::CheckList& list) {
    db::Query q = s.db().query(list.sql, list.params);
    QStringList headings;
    // A heading the list lacks falls back by position: Code, Reason, then the column's own name
    // from the query.
    for (int column = 0; column < q.columnCount(); ++column)
        headings << list.headings.value(column, column == 0   ? QStringLiteral("Code")
                                                : column == 1 ? QStringLiteral("Reason")
                                                              : q.columnName(column));
    QStringList lines{headings.join(QStringLiteral(" | "))};
    while (q.next()) {
        QStringList cells;
        for (int column = 0; column < q.columnCount(); ++column)
            cells << q.rawValue(column).toString();
        lines << cells.join(QStringLiteral(" | "));
    }
    return lines;
}

}  // namespace velto::batch
