#pragma once

#include "brokerage/SlabStore.h"

namespace velto::brokerage {

// The slab copy: a client takes the futures and all-instrument slabs of one
// slab id (a rate template) and the option slabs of another, maybe the same.

// The slab ids: owners of rows marked "SLAB", in code order.
QStringList slabIds(const Session& s);

// A slab as the copy's grids list it: exchange, instrument, basis, from,
// to, rate, minimum.
QList<QStringList> futureSlabsOf(const Session& s, const QString& slabId);
QList<QStringList> optionSlabsOf(const Session& s, const QString& slabId);
// Every slab of an owner, earliest start first.
QList<QStringList> slabsOfOwner(const Session& s, const QString& owner);

struct SlabCopyRequest {
    QString futureSlabId, optionSlabId, client;
};

// Copies in one transaction. A client without slabs takes the source rows
// with their own ranges. A client with slabs keeps no row in force from today
// on where a copy takes over: his rows starting on his latest start, and
// every row of a key (exchange, type, instrument, symbol) a copy carries that
// runs to today or later, end yesterday (logged "UPDATE"), or go when they
// would end before they start ("DELETE"); the copies start today, or later
// where the source row does, and a source row ended before today is not
// copied. Every copy is logged "ADD". Returns the rows copied.
int copySlabs(Session& s, const SlabCopyRequest& request);

}  // namespace velto::brokerage
