#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::commodity {

// One keyed row of the trade delivery grid, its cells as typed.
struct TradeDeliveryRow {
    QString party, isin, contract, expiry, multiplier, qty, amount, validity, type;
};

// What the grid fills in from the commodity contract master.
struct CommodityContract {
    QDate expiry;
    std::optional<double> multiplier;  // none where the master has none
};
std::optional<CommodityContract> commodityContract(const Session& s, const QString& name);

// Checks every row (rows counted from 1) and stores them all as delivery
// trades (DELTRADE), each with its rate per unit (amount / quantity /
// multiplier) and its contract's symbol, in one transaction. The first row
// that fails refuses the whole save with its message (title "Validate"):
// besides the grid's own checks, a client or contract that the masters do
// not hold, and a zero quantity or multiplier, which has no rate.
RunResult saveTradeDeliveries(const Session& s, const QList<TradeDeliveryRow>& rows);

}  // namespace velto::commodity
