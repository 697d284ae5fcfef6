#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::brokerage {

// The brokerage of the close-out, exercise and assignment trades a bill
// posting generates ("CL", "EX", "AS"), at the expiry rate of the client's
// own normal slabs (never "COMMON"'s): a "Value" slab of the trade's symbol
// of its type, then of any type; else any slab of its type, then of any type.
// A per-cent rate is of the price in rupees (a cross pair's at the
// reference rate the trade carries, to 4 decimals).
// The bill postings insert these trades already posted and price them in
// their own transaction, so this tests statuses, not the posting flag: each
// run names its own ("CL" the futures run, "EX" and "AS" the option run), so
// that neither reprices the other's billed trades.
// `client` empty: every client with such trades that day. The lot of a
// per-lot slab is the symbol's (the eight the exchanges trade), else the
// contract's MKTLOT; a trade with neither fails the call, naming its
// contract. Call prepareCloseOutBrokerage before the posting's transaction.
void prepareCloseOutBrokerage(Session& s);
void CalcCloseOutBrokerage(Session& s, const QDate& date, const QString& exchange, const QString& client,
                           const QStringList& statuses = {QStringLiteral("CL"), QStringLiteral("EX"),
                                                          QStringLiteral("AS")});

}  // namespace velto::brokerage
