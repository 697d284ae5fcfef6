/*
 * Builds and runs a single-row INSERT.
 */
#include "Rows.h"

#include "platform/db/Connection.h"

namespace velto::demo {

// `values` must follow the order of `columns`, one for each; the names themselves go into the SQL
// text unbound.
void insertRow(Session& s, const schema::Table& table, const QStringList& columns, const db::Params& values) {
    const QStringList marks(columns.size(), QStringLiteral("?"));
    s.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(s.table(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

}  // namespace velto::demo
