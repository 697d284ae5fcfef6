/*
 * Numbers rows by inserting a numbered copy of each and then deleting the unnumbered originals.
 */
#include "WorkRowNumbers.h"

#include "platform/db/Dialect.h"

namespace velto::billing {

void numberWorkRows(const Session& s, const QString& table, const QStringList& columns, qint64 rows) {
    db::Connection& c = s.db();
    const QString named = columns.join(QStringLiteral(", "));
    c.execute(QStringLiteral("INSERT INTO %1 (%2, CONTROLNO) SELECT %2, %3 FROM %1 WHERE CONTROLNO IS NULL")
                  .arg(table, named, c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), rows)));
    // Must follow the copy; a column not named in `columns` is lost with the original.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CONTROLNO IS NULL").arg(table));
}

}  // namespace velto::billing
