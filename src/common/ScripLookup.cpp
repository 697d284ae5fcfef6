/*
 * Lists scrips from the SHAREMST table, optionally narrowed by a bound name prefix.
 */
#include "ScripLookup.h"

#include "LikePattern.h"

namespace velto {

QList<ScripListing> scripListing(const Session& s, const QString& typed) {
    QString where;
    db::Params params;
    if (!typed.isEmpty()) {
        where = QStringLiteral(" WHERE SH_NAME LIKE ? ESCAPE '\\'");
        params.add(beginsWith(typed));
    }
    // The select order must match the field order of ScripListing, which is filled by position
    // below. SH_CODE settles the order of scrips with the same name.
    auto q = s.db().query(QStringLiteral("SELECT SH_NAME, SH_CODE, SH_SYMBOL, SH_SERIES, ISINCODE, SH_NODFROM, "
                                         "SH_NODTO, SH_SETTNO FROM %1%2 ORDER BY SH_NAME, SH_CODE")
                              .arg(s.table(tables::SHAREMST), where),
                          params);
    QList<ScripListing> scrips;
    while (q.next())
        scrips.push_back({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.date(5), q.date(6), q.text(7)});
    return scrips;
}

}  // namespace velto
