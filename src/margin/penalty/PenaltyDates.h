#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::margin::penalty {

// The dates the penalty screens propose for a trade date.
struct PenaltyDates {
    QDate posting;      // the exchange's penalty interval (CUPARA.PENALITYDAYS, 1 when empty) on
    QDate provisional;  // the sixth working day after, one working day at a time

    static PenaltyDates of(const Session& s, const QDate& tradeDate, const QString& exchange);
};

// The sixth working day after `tradeDate`: the provisional penalties' posting
// date and their reversal's.
QDate sixthWorkingDay(const Session& s, const QDate& tradeDate, const QString& exchange);

}  // namespace velto::margin::penalty
