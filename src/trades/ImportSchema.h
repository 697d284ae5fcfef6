#pragma once

#include "TradeSegment.h"
#include "common/Session.h"

#include <QDate>

namespace velto::trades {

// Before an import's transaction: the day's table of the exchange and date,
// an empty copy of the segment's trade book's columns with its three indexes,
// created when missing and given any column the trade book has gained since
// (another workstation making them at the same time is waited for); the
// session's work tables of staging. Nothing of this runs inside the import.
// Answers the day's table's name.
QString prepareDayTable(const Session& s, const QString& exchange, const QDate& date,
                        const TradeSegment& segment = TradeSegment::currency());

// Before an import's transaction: the session's work tables of contracts,
// validation and scope, which every procedure uses.
void prepareSessionTables(const Session& s);

}  // namespace velto::trades
