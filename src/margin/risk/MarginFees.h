#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <optional>

namespace velto::margin {

// A chain of validity ranges of MARGINTABLE: one exchange, one client or all
// clients (empty), one symbol or all symbols (empty).
struct MarginFeeChain {
    QString exchange, client, symbol;
};

struct MarginFeeRange {
    QDate from, to;
    bool operator==(const MarginFeeRange&) const = default;
};

// The rates of a range as the master's boxes hold them; empty is none.
struct MarginFeeRates {
    QString regular, special, delivery;  // the three margins
    QString perUnit, perLakh;            // the transaction fees
};

// The open range's last day.
inline const QDate kOpenRangeEnd{2050, 12, 31};

// The chain's ranges by their first day; a chain without rows offers the
// one range 01-01-2000 to 31-12-2050, under which its first rates are stored.
QList<MarginFeeRange> marginFeeRanges(const Session& s, const MarginFeeChain& chain);
std::optional<MarginFeeRates> marginFeeRates(const Session& s, const MarginFeeChain& chain,
                                             const MarginFeeRange& range);

// Changes the chosen range: its rates whose box is not empty, or a new row
// under it with the boxes as they are when the chain has none there.
RunResult saveMarginFeeRange(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& range,
                             const MarginFeeRates& rates);

// The first day a new range after `chosen` proposes, the day after its first
// day; refused unless `chosen` is the chain's latest range.
files::Parsed<QDate> newSlabStart(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& chosen);

// Closes `chosen` on the day before `firstDay` and opens the new range from
// it to 31-12-2050 with `rates`, together. Refused, with nothing written,
// when the first day is no date or is not after the chosen range's first day.
RunResult addMarginFeeRange(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& chosen,
                            const QString& firstDay, const MarginFeeRates& rates);

RunResult deleteMarginFeeRange(const Session& s, const MarginFeeChain& chain, const MarginFeeRange& range);

// A row of an exchange's margin and fee master as its look-up lists it.
struct MarginFeeListing {
    QString client;
    MarginFeeRange range;
    QString perLakh;
};
QList<MarginFeeListing> marginFeeListing(const Session& s, const QString& exchange);

}  // namespace velto::margin
