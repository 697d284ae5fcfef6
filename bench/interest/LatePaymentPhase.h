#pragma once

// The late-payment charges of every client over a month of balance records,
// beside a plain read of the same records.

#include "common/Session.h"

#include <QDate>

namespace velto::bench {

inline constexpr int kLatePaymentDays = 30;

// A balance record of every client of the client master for each of the
// `days` days from `from`, through the loader.
void seedBalanceRecords(Session& s, const QDate& from, int days);

// The client summary of the late-payment charges over those days; answers
// its lines.
qint64 latePaymentSummary(Session& s, const QDate& from, int days);

// Every balance record read once, as a plain pass of the engine; answers the rows.
qint64 plainBalanceRead(Session& s);

}  // namespace velto::bench
