#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// The exchange's payout of one day's delivery allocations against its
// clearing bank, and its cancellation; each one transaction under the
// exchange's delivery lock.
class DeliveryPayout {
public:
    // For every settlement of the allocations of `exchange` dated
    // `reportDate`, one entry on `postingDate`: the clearing bank debited the
    // net the exchange pays (or credited what it is paid), the member's own
    // code's stock credited each allocation's delivered value and debited its
    // received value. One bill per symbol for the bank, and the allocations'
    // trades marked posted.
    static RunResult post(const Session& s, const QString& exchange, const QDate& reportDate, const QDate& postingDate);
    // Removes exactly what post wrote for the day.
    static RunResult cancel(const Session& s, const QString& exchange, const QDate& reportDate);

    // Whether the payout of the allocations dated `reportDate` is posted.
    static bool posted(const Session& s, const QString& exchange, const QDate& reportDate);
    // The payout and its cancellation hold the exchange's delivery lock
    // alone; an allocation's save holds it shared (true when it may go on),
    // so that no allocation of a day slips in beside its payout.
    static bool shareLock(const Session& s, const QString& exchange);
    static QString lockedText(const QString& exchange);
};

}  // namespace velto::commodity
