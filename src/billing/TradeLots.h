#pragma once

#include "common/Session.h"
#include "schema/Step.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

// What every bill run fills on the day's trades of its exchange, every
// instrument and client, where still empty: the lots (UNIT, the quantity
// over the contract's market lot, an empty lot counting 1000, a part lot
// stored whole; no contract, no lots) and, for EURUSD, GBPUSD and USDJPY,
// the day's reference rate (REF_PRICE); the generated trades of the
// statuses `rateAgain` take the day's rate even where they carry one.
// Each reads only the trades that lack what it fills, through the book's
// indexes of them.
void fillLotsAndReferenceRates(Session& s, const QDate& day, const QString& exchange,
                               const QStringList& rateAgain = {});

// The trade book's index of the trades the bill runs generate (brought
// and carried forward, closed out, exercised, assigned): a day's handful
// beside its million.
schema::Step generatedTradesIndex();

// The reference rate of the trade `t` on its trade date: the SQL, with
// nothing to bind.
QString referenceRateSql(const Session& s);

}  // namespace velto::billing
