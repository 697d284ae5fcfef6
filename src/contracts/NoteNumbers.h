#pragma once

#include "platform/format/Format.h"

#include <QString>
#include <QVariant>

namespace velto::contracts {

// How the contract notes print numbers. Each takes the double's decimal
// value (15 significant digits) and rounds halves away from zero, as the
// older notes' format patterns did.

// The ".00" and ".0000" patterns: no digit before the point below one
// (0.5 -> ".50", -0.5 -> "-.50", 0 -> ".00"); NULL prints nothing.
QString pointForm(const QVariant& value, int places);
// The "0.00" and "0.0000" patterns: 0.5 -> "0.50"; minus zero is "0.00".
QString zeroPointForm(double value, int places = 2);
// A number as the notes print a plain value, and as the database wrote one
// into text (a contract's strike in its name): the platform's forms.
using format::databaseNumberText;
using format::plainForm;
// The service tax a note shows beside a trade's brokerage, for information:
// rounded in memory, halves to the even cent (1.25 at 10 % -> 0.12).
double tradeServiceTax(double brokerage, double ratePercent);

}  // namespace velto::contracts
