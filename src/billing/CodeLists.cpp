/*
 * Runs a query and returns its first column as text, in row order, duplicates kept.
 */
#include "CodeLists.h"

namespace velto::billing {

QStringList codeList(Session& s, const QString& sql, const db::Params& params) {
    QStringList out;
    db::Query q = s.db().query(sql, params);
    while (q.next())
        out << q.text(0);
    return out;
}

}  // namespace velto::billing
