#pragma once

#include "common/Session.h"
#include "masters/SchemeMaster.h"

#include <optional>

namespace velto::brokerage {

// The ad-hoc (scheme) charges of FIXBROKMAST: per client, or for every client
// under "ZZZZZZ", one charge type and calculation type over ranges of trade
// dates that do not overlap. A row is known by the whole of that key.
struct ChargeKey {
    QString client;       // trimmed
    QString type;         // BROKTYPE: "LOT", "OB", "TC"...
    QString calculation;  // "Value" or "Unit"; a stored NULL reads as "Value"
    masters::SchemeRange range;
};

// The slab of a range, as its one grid row holds it; an empty value is NULL.
struct ChargeSlab {
    std::optional<double> turnoverFrom, turnoverTo, amount;
    double futuresRate = 0, optionsRate = 0;
    QString category;   // "Lower" or "Higher"
    QString unlimited;  // "Y" or "N"
};

// A new slab's values: turnover from 1 to 99999999999.99, "Lower".
ChargeSlab newChargeSlab();

// The charge types offered, in order; the code stored is the text up to its
// first blank.
const QStringList& chargeTypeItems();
QString chargeTypeCode(const QString& item);

class AdhocChargeStore {
public:
    explicit AdhocChargeStore(const Session& session) : s_(session) {}

    // Columns later versions added to the table, before any transaction.
    void prepare();

    // The ranges of a client's charge type and calculation type, earliest first.
    QList<masters::SchemeRange> ranges(const QString& client, const QString& type, const QString& calculation) const;
    // The slab stored under the key (the first row), none when there is none.
    std::optional<ChargeSlab> slab(const ChargeKey& key) const;
    // The latest end of the client's ranges of the type; none when he has none.
    std::optional<QDate> latestEnd(const QString& client, const QString& type, const QString& calculation) const;

    enum class Saved { Added, Updated, LatestNotSelected, StartNotAfter };
    // One transaction. Without a new start: the key's rows take the slab, or a
    // row is added. With one: the selected range, which must be the latest,
    // ends the day before it and a row of the new range is added; a new
    // start not after the selected range's start is refused.
    Saved save(const ChargeKey& key, const ChargeSlab& slab, const std::optional<masters::SchemeRange>& newRange);
    // Removes the key's rows in one transaction; how many there were.
    int remove(const ChargeKey& key);

private:
    const Session& s_;
};

}  // namespace velto::brokerage
