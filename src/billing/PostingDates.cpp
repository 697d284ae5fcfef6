/*
 * Works out the settlement, expiry and previous trading dates of one day's bills from the
 * exchange's working days and the special sessions.
 */
#include "PostingDates.h"

#include "common/Parameters.h"
#include "common/WorkingDays.h"

namespace velto::billing {

PostingDates PostingDates::of(const Session& s, const QDate& tradeDate, const QString& exchange) {
    const int mtmDays = GetMtmDays(s, exchange);
    PostingDates d{tradeDate, NextWorkingDay(s, tradeDate, exchange, mtmDays), {}, {}};
    d.expiryBillDate = mtmDays == 0 ? d.billDate : NextWorkingDay(s, d.billDate, exchange, 1);
    d.previousDay = PrevWorkingDay(s, tradeDate, exchange);
    // The latest session wins, whatever the list's order: for Monday 13 November 2023, a previous
    // day of Friday the 10th becomes Sunday the 12th.
    for (const QDate& session : kSpecialSessions)
        if (session < tradeDate && session > d.previousDay)
            d.previousDay = session;
    return d;
}

}  // namespace velto::billing
