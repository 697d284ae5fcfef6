#pragma once

#include <QDate>
#include <QString>

namespace velto::trades {

// The day's table of an exchange: the trades of one trade date staged for the
// trade book, named by the exchange's two letters and the date ("NC26032012"
// for NSE on 26-03-2012). Older versions spliced the date as typed; the name
// is built here from the date itself, so nothing a user types reaches it.
// Throws std::invalid_argument for an exchange without a day's table (only
// NSE, BSE, USE and MCX have one) or an invalid date.
QString tradeDayTable(const QString& exchange, const QDate& date);

// Whether `exchange` stages its trades in day's tables.
bool hasDayTable(const QString& exchange);

}  // namespace velto::trades
