#pragma once

#include "TradeSegment.h"

#include <QDate>
#include <QString>

namespace velto::trades {

// The day's table of an exchange: the trades of one trade date staged for the
// segment's trade book, named by the exchange and the date. The currency
// exchanges use two letters ("NC26032012" for NSE on 26-03-2012), the
// commodity exchanges their own names ("MCX05012009", "NCDEX...", "NMCE...").
// Older versions spliced the date as typed, or characters of the file's name;
// the name is built here from the date itself, so nothing a user types
// reaches it. Throws std::invalid_argument for an exchange without a day's
// table in the segment or an invalid date.
QString tradeDayTable(const QString& exchange, const QDate& date,
                      const TradeSegment& segment = TradeSegment::currency());

// Whether `exchange` stages its trades of the segment in day's tables.
bool hasDayTable(const QString& exchange, const TradeSegment& segment = TradeSegment::currency());

}  // namespace velto::trades
