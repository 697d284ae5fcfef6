/*
 * Two read-only queries on the trades table: one lists trades not yet marked as posted, the other
 * compares brought-forward quantities with the positions they should continue.
 */
#include "MissingPostings.h"

namespace velto::billing::MissingPostings {

QList<Unposted> unposted(Session& s, const QDate& from, const QDate& to) {
    QList<Unposted> out;
    // A null flag counts as not posted. DISTINCT folds many trades into one entry, and both end
    // dates are included.
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT TRADE_DATE, CLIENTCODE, EXCHANGE, SUBSTR(INSTRUMENT_TYPE, 1, 3) FROM %1 "
                       "WHERE COALESCE(POSTINGFLAG, 'N') = 'N' AND TRADE_DATE >= ? AND TRADE_DATE <= ? "
                       "ORDER BY 1, 2, 3, 4")
            .arg(s.table(tables::CUTRNMAST)),
        {from, to});
    while (q.next())
        out.append({q.date(0), q.text(1), q.text(2), q.text(3)});
    return out;
}

QList<BfMismatch> bfMismatches(Session& s, const QDate& day) {
    const QString trades = s.table(tables::CUTRNMAST);
    QList<BfMismatch> out;
    // The halves fill one quantity each, with 0 for the other, so a contract found on one side
    // only still shows. Earlier trades netting to 50 against 30 brought forward give a row with a
    // difference of 20; 50 against 50 gives none.
    db::Query q = s.db().query(
        QStringLiteral("SELECT EXCHANGE, CLIENTCODE, SECURITYNAME, SUM(BFQTY), SUM(QTY) FROM ("
                       "SELECT EXCHANGE, CLIENTCODE, SECURITYNAME, 0 AS BFQTY, SUM(TRN_QTY) AS QTY FROM %1 "
                       "WHERE TRADE_DATE < ? AND TRADESTATUS NOT IN ('BF', 'CF') "
                       "GROUP BY EXCHANGE, CLIENTCODE, SECURITYNAME HAVING SUM(TRN_QTY) <> 0 "
                       "UNION ALL "
                       "SELECT EXCHANGE, CLIENTCODE, SECURITYNAME, SUM(TRN_QTY), 0 FROM %1 "
                       "WHERE TRADE_DATE = ? AND TRADESTATUS = 'BF' "
                       "GROUP BY EXCHANGE, CLIENTCODE, SECURITYNAME HAVING SUM(TRN_QTY) <> 0) x "
                       "GROUP BY EXCHANGE, CLIENTCODE, SECURITYNAME HAVING SUM(QTY) - SUM(BFQTY) <> 0 ORDER BY 1, 2, 3")
            .arg(trades),
        {day, day});
    while (q.next())
        out.append({q.text(0), q.text(1), q.text(2), q.number(3), q.number(4)});
    return out;
}

}  // namespace velto::billing::MissingPostings
