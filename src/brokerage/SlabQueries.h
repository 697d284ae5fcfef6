#pragma once

#include "brokerage/SlabStore.h"

#include <QStringList>

namespace velto::brokerage {

// What the brokerage master reads of the slabs (CUBROKSLAB).

using DateRange = std::pair<QDate, QDate>;

// A stored slab as the master shows it, with who changed it last; the rate
// is none when its column is empty.
struct StoredSlab {
    SlabRates rates;
    std::optional<double> fixedBrok;
    QString userId, changeTime;
    QDate changeDate;
};

// The ranges of an owner's slabs of the key's exchange, type, instrument and
// symbol (its range aside), earliest start first.
QList<DateRange> slabRanges(const Session& s, const SlabKey& key);
// The first stored row of the key, if any.
std::optional<StoredSlab> findSlab(const Session& s, const SlabKey& key);
// The latest end of the owner's slabs of an exchange and symbol, over every
// type and instrument; none when he has none.
std::optional<QDate> latestSlabEnd(const Session& s, const QString& owner, const QString& exchange,
                                   const QString& symbol);
// Groups of rows sharing owner, range end, exchange, instrument and type,
// more than one each: exchange, owner, instrument and type per group.
QList<QStringList> duplicateSlabGroups(const Session& s);
// "AB01 Code UPDATE by ADMIN on 15-04-2024(10:15:00) ".
QString slabStatusLine(const QString& owner, const StoredSlab& slab);

}  // namespace velto::brokerage
