/*
 * Builds the scheme test as SQL text with marks and, apart from it, the values for those marks, so
 * a statement that embeds the text must bind these values at the matching place among its own.
 */
#include "SchemeCalendar.h"

namespace velto::brokerage {

QString SchemeCalendar::sql(const Session& s, const QString& clientSql, const QString& dateSql) const {
    const QStringList marks(schemes.size(), QStringLiteral("?"));
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM %1 SM JOIN %2 SP ON SP.PAR_CODE = SM.CLIENTCD "
               "WHERE SM.CLIENTCD = %3 AND SM.DATEFR <= %4 AND SM.DATETO >= %4 AND SM.SCHEME %5 (%6) "
               "AND COALESCE(SP.INTERNET_INTRODATE_FO, ?) <= %4)")
        .arg(s.table(tables::SCHEMEMST), s.table(tables::CUPARTYMST), clientSql, dateSql,
             excluding ? QStringLiteral("NOT IN") : QStringLiteral("IN"), marks.join(u','));
}

db::Params SchemeCalendar::params() const {
    db::Params p;
    for (const QString& scheme : schemes)
        p.add(scheme);
    // Last, as its mark follows the scheme list in the text.
    p.add(QDate(2050, 12, 31));
    return p;
}

}  // namespace velto::brokerage
