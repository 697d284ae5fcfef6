#pragma once

#include "NseTradeFile.h"

namespace velto::demo {

// The commodity future the generated days trade on MCX: gold of the 5th of
// April 2012, 100 grams a contract.
struct CommodityFuture {
    static inline const QString kSymbol = QStringLiteral("GOLD");
    static inline const QDate kExpiry = QDate(2012, 4, 5);
    static constexpr int kLot = 100;
    static inline const QString kName = QStringLiteral("FUTCOMGOLD05APR2012");  // its contract name
};

// The day's trade as a trade of that future: the same client, side,
// contracts, numbers and times, at a price of gold.
NseTradeLine commodityTradeOf(NseTradeLine trade);

// The line of MCX's comma-separated commodity trade file, without its line
// end: 26 fields, no heading; the expiry as "05APR2012", the trade's stamp
// as "26 Mar 2012 10:15:01".
QByteArray mcxCommodityTradeLine(const NseTradeLine& trade);

}  // namespace velto::demo
