/*
 * Lists cities from a single SELECT, narrowed by a prefix filter only when a search text is given.
 */
#include "CityStateSearch.h"

#include "common/LikePattern.h"
#include "common/SchemaSteps.h"
#include "masters/ReferenceSteps.h"

namespace velto::clients {

QList<CityState> searchCityStates(const Session& s, const QString& text) {
    ensure(s, masters::cityStateSteps());
    QString sql = QStringLiteral("SELECT CITY, STATE, CODE FROM %1").arg(s.table(tables::CITYSTATE));
    db::Params params;
    if (!text.isEmpty()) {
        // One pattern is bound three times, once per column. The ESCAPE clauses must name the
        // character beginsWith escapes with, or a typed "%" would act as a wildcard.
        const QString pattern = beginsWith(text.toUpper());
        sql += QStringLiteral(" WHERE STATE LIKE ? ESCAPE '\\' OR CITY LIKE ? ESCAPE '\\' OR CODE LIKE ? ESCAPE '\\'");
        params = {pattern, pattern, pattern};
    }
    QList<CityState> cities;
    auto q = s.db().query(sql, params);
    while (q.next())
        cities.append({q.text(0), q.text(1), q.text(2)});
    return cities;
}

}  // namespace velto::clients
