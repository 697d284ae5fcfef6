#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::billing {

// Sundays and exchange holidays on which the exchanges held a special
// trading session (Diwali muhurat trading): billable all the same, and the
// trading day before the next working day.
inline const QList<QDate> kSpecialSessions = {QDate(2019, 10, 27), QDate(2022, 11, 14), QDate(2023, 11, 12)};

// The dates of a day's bills, one rule for a single day, a range and the
// daily batch: the trading day, the settlement date (the first working day
// on or after the trading day plus the exchange's MTM days), the expiry
// bills' date one working day after it (the same when the exchange settles
// on the day), and the previous trading day whose carried positions come
// forward (the latest earlier working day of the exchange or special
// session).
struct PostingDates {
    QDate tradeDate;
    QDate billDate;
    QDate expiryBillDate;
    QDate previousDay;

    static PostingDates of(const Session& s, const QDate& tradeDate, const QString& exchange);
    // The bills' date of a bill type: the expiry date for the expiry bills.
    QDate postingDate(BillType type) const { return isExpiryBill(type) ? expiryBillDate : billDate; }
};

}  // namespace velto::billing
