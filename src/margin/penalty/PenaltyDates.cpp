#include "PenaltyDates.h"

#include "common/ParameterRow.h"
#include "common/WorkingDays.h"

namespace velto::margin::penalty {

QDate sixthWorkingDay(const Session& s, const QDate& tradeDate, const QString& exchange) {
    QDate day = tradeDate;
    for (int step = 0; step < 6; ++step)
        day = NextWorkingDay(s, day, exchange, 1);
    return day;
}

PenaltyDates PenaltyDates::of(const Session& s, const QDate& tradeDate, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("PENALITYDAYS")});
    const int days = row && !row->isNull(QStringLiteral("PENALITYDAYS"))
                         ? static_cast<int>(row->number(QStringLiteral("PENALITYDAYS")))
                         : 1;
    return {NextWorkingDay(s, tradeDate, exchange, days), sixthWorkingDay(s, tradeDate, exchange)};
}

}  // namespace velto::margin::penalty
