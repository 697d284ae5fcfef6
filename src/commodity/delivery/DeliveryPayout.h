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
};

}  // namespace velto::commodity
