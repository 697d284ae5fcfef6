/*
 * Tells, for each calendar day of a range, whether its bills can be run and whether expiry bills
 * are due. A handful of range-wide queries first collect sets of dates: holidays, expiries, blank
 * client codes and prices. The day loop then only looks up those sets, so a longer range adds no
 * statements here.
 */
#include "PostingReadiness.h"

#include "FuturesDataChecks.h"
#include "PostingDates.h"

#include <QSet>

namespace velto::billing {

namespace {

QSet<QDate> dates(Session& s, const QString& sql, const db::Params& params) {
    QSet<QDate> found;
    db::Query q = s.db().query(sql, params);
    while (q.next())
        found.insert(q.date(0));
    return found;
}

}  // namespace

QList<ReadinessDay> postingReadiness(Session& s, const ReadinessRequest& r) {
    QList<ReadinessDay> days;
    // An invalid or reversed range gives an empty list before any query runs.
    if (!r.from.isValid() || !r.to.isValid() || r.to < r.from)
        return days;
    // Shared by the queries below, so each of them must name exchange, from and to in this order.
    const db::Params range{r.exchange, r.from, r.to};
    const QString trades = s.table(tables::CUTRNMAST);
    const QSet<QDate> holidays =
        dates(s,
              QStringLiteral("SELECT DISTINCT HDATE FROM %1 WHERE EXCHANGE = ? AND HDATE >= ? AND HDATE <= ?")
                  .arg(s.table(tables::HOLIDAY)),
              range);
    QSet<QDate> expiries =
        dates(s,
              QStringLiteral("SELECT DISTINCT TRADE_DATE FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? AND "
                             "TRADE_DATE <= ? AND EXPIRYDATE = TRADE_DATE")
                  .arg(trades),
              range);
    expiries.unite(dates(s,
                         QStringLiteral("SELECT DISTINCT EXPIRYDATE FROM %1 WHERE EXCHANGE = ? AND EXPIRYDATE >= ? "
                                        "AND EXPIRYDATE <= ? AND INSTRUMENT_TYPE LIKE 'FUT%'")
                             .arg(s.table(tables::CUCONTRACTS)),
                         range));
    // A set whose check is switched off stays empty, which the loop must not take for a finding.
    QSet<QDate> blank, priced, unpriced;
    if (r.checkBlankCodes)
        blank = dates(s,
                      QStringLiteral("SELECT DISTINCT TRADE_DATE FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? AND "
                                     "TRADE_DATE <= ? AND CLIENTCODE IS NULL")
                          .arg(trades),
                      range);
    if (r.checkClosingRates) {
        priced = dates(s,
                       QStringLiteral("SELECT DISTINCT WDATE FROM %1 WHERE EXCHANGE = ? AND WDATE >= ? AND WDATE <= ?")
                           .arg(s.table(tables::CUDAILYPRICE)),
                       range);
        const QList<QDate> missing = FuturesDataChecks::daysWithoutClosingRate(s, r.exchange, r.from, r.to);
        unpriced = QSet<QDate>(missing.begin(), missing.end());
    }

    for (QDate d = r.from; d <= r.to; d = d.addDays(1)) {
        ReadinessDay day{d};
        const bool session = kSpecialSessions.contains(d);
        // At most one of the two marks is set: a special session clears both, and a holiday on a
        // Sunday shows as a Sunday.
        day.sunday = !session && d.dayOfWeek() == Qt::Sunday;
        day.holiday = !session && !day.sunday && holidays.contains(d);
        // A closed day keeps its other flags false, billing included, so its trades or expiries
        // are not reported.
        if (!day.sunday && !day.holiday) {
            day.blankCodes = blank.contains(d);
            day.expiry = expiries.contains(d);
            // The switch is tested first because without it the empty price set would mark every
            // open day. A day with no price row at all is caught by the first test, a day with
            // some contracts unpriced by the second.
            day.closingRates = r.checkClosingRates && (!priced.contains(d) || unpriced.contains(d));
            day.billing = !day.blankCodes && !day.closingRates;
        }
        days << day;
    }
    return days;
}

}  // namespace velto::billing
