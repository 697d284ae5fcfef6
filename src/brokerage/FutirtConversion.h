#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::brokerage {

// The one-off price conversion of interest-rate futures ("FUTIRT") trades of
// the dates, whatever their exchange, client and symbol: price and net price
// become 100 - (100 - price) x 0.25, cut (not rounded) to 6 decimals, and
// FUTFLAG "Y" so that a trade is converted once; posted trades are left
// alone. One transaction; returns the trades converted.
int FutirtConversion(Session& s, const QDate& from, const QDate& to);

}  // namespace velto::brokerage
