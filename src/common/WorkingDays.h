#pragma once

#include "Session.h"

#include <QDate>

namespace velto {

// The first working day on or after `fromDate` plus `days` calendar days:
// Saturdays, Sundays and the holidays of any exchange are passed over (a
// holiday of one exchange stops the settlement of every one). `exchange` is
// taken for the callers' sake and does not enter the test.
QDate NextWorkingDay(const Session& s, const QDate& fromDate, const QString& exchange, int days);

// The first day on or after `fromDate` plus `days` calendar days that is
// neither a Sunday nor a holiday of `exchange`: deliveries are settled on
// Saturdays, and only their own exchange's holidays stop them.
QDate NextDate(const Session& s, const QDate& fromDate, const QString& exchange, int days);

// The nearest earlier working day of `exchange`: Saturdays, Sundays and the
// exchange's own holidays are passed over, except that from 28-10-2019 the
// Sunday before (27-10-2019, a special trading session) counts as a
// trading day.
QDate PrevWorkingDay(const Session& s, const QDate& dt, const QString& exchange);

}  // namespace velto
