#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// What every bill run fills on the day's trades of its exchange, every
// instrument and client, where still empty: the lots (UNIT, the quantity
// over the contract's market lot, an empty lot counting 1000, a part lot
// stored whole; no contract, no lots) and, for EURUSD, GBPUSD and USDJPY,
// the day's reference rate (REF_PRICE).
void fillLotsAndReferenceRates(Session& s, const QDate& day, const QString& exchange);

// The reference rate of the trade `t` on its trade date: the SQL, with
// nothing to bind.
QString referenceRateSql(const Session& s);

}  // namespace velto::billing
