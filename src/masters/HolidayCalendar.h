#pragma once

#include "common/Holidays.h"

#include <optional>

namespace velto::masters {

// The holiday calendar (HOLIDAY): one row per exchange and day. "All"
// (kAllExchanges) stands for every exchange: it sees rows of any exchange and
// of none.

// The reason of the first holiday of the day on the exchange; nothing when
// the day is no holiday there (a holiday without a reason gives empty text).
std::optional<QString> holidayReason(const Session& s, const QDate& day, const QString& exchange);

// Adds the day for the exchange, or for "All" one row for each of
// `exchanges`, in one transaction. False, adding nothing, when the day is
// stored already for the exchange (for "All": for any exchange).
bool addHoliday(const Session& s, const QDate& day, const QString& reason, const QString& exchange,
                const QStringList& exchanges);

// Removes the day's holidays with that reason (none: those without one) on
// the exchange ("All": on every exchange); answers how many.
int deleteHoliday(const Session& s, const QDate& day, const QString& reason, const QString& exchange);

}  // namespace velto::masters
