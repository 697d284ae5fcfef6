#pragma once

#include "Files.h"

#include <QDate>
#include <QStringView>

// Values of outside files that are well formed but without sense: a price
// of -84.50 reads as a number as well as 84.50 does, and a margin computed
// on it is a margin of the wrong sign; a rate of 150 reads as well as 15,
// and a collateral counted at 100 less it counts against the client. Each kind of value is judged here,
// once, where its reader reads it; a value without sense is a bad record,
// and the reader names its line and field beside the reason given here.
namespace velto::files {

// A price of a contract, an underlying or a security: above 0.
Parsed<double> sensiblePrice(double value);

// An option's delta: within -1 to 1, a call's not below 0 and a put's not
// above 0.
enum class OptionKind { Call, Put };
Parsed<double> sensibleDelta(double value, OptionKind kind);

// The decimal places a number's text gives, its trailing zeros left out and
// its exponent counted: "85.505" and "8.5505E1" give 3, "85.50" gives 1.
// The text is a number as strictNumber reads it.
int decimalPlaces(QStringView text);

// A number whose text gives no more places than its column keeps: a column
// of 2 places would store 85.505 as 85.51, a strike no exchange lists.
Parsed<double> withinPlaces(QStringView text, double value, int places);

// A margin, haircut or collateral percentage: within 0 to 100.
Parsed<double> sensiblePercentage(double value);
// A percentage typed or read as text: numberOrBlank's number (a blank is
// 0), within 0 to 100.
Parsed<double> percentageOrBlank(QStringView text);

// A line's day against the day chosen for the import: a line of another
// day would be stored under a day nobody imported, and never booked.
Parsed<QDate> ofDayChosen(const QDate& lineDay, const QDate& chosen);

}  // namespace velto::files
