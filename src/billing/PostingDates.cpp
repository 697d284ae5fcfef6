#include "PostingDates.h"

#include "common/Parameters.h"
#include "common/WorkingDays.h"

namespace velto::billing {

PostingDates PostingDates::of(const Session& s, const QDate& tradeDate, const QString& exchange) {
    return {tradeDate, NextWorkingDay(s, tradeDate, exchange, GetMtmDays(s, exchange))};
}

}  // namespace velto::billing
