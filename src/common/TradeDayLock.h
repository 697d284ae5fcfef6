#pragma once

#include "Session.h"

#include <QDate>

namespace velto {

// Who may change an exchange's trades of a day while its bills are posted.
// A bill posting marks the trades it billed as posted, and a recalculation
// never prices a posted trade again: a trade that arrived, or was priced
// anew, between the bills' build and that mark would be posted without its
// brokerage for good.
//
// Lock order, the same for every program that takes these locks:
//   1. the program's own run lock, taken right after its transaction
//      begins: "trades:<exchange>" (a trade import), "brokerage:<exchange>"
//      (a brokerage recalculation, which waits for another one),
//      "bills:<exchange>" (a bill posting);
//   2. then the day locks of the exchange and the days it writes, earliest
//      day first: shared by imports, trade edits and recalculations, which
//      go on side by side; sole for a bill posting of that day.
// Day locks are only tried, never waited for, so no two programs can wait
// for each other; a program that cannot have one is refused and changes
// nothing.

// False while a bill posting of the exchange holds one of the days from
// `from` to `to` (the caller refuses and ends its transaction); else the
// days are held until the transaction ends.
bool holdTradeDaysForChange(const Session& s, const QString& exchange, const QDate& from, const QDate& to);
// False while an import, a trade edit or a recalculation of the exchange's
// day is in progress; else the day is the caller's alone until its
// transaction ends.
bool holdTradeDayForPosting(const Session& s, const QString& exchange, const QDate& day);

// What a change of the day's trades is told while a bill posting holds it.
QString billPostingBusyMessage(const QString& exchange);
// What a bill posting is told while the day's trades are being changed.
QString tradesBeingChangedMessage(const QString& exchange, const QDate& day);

}  // namespace velto
