/*
 * Sums an order's trades and prices the total once, so that a fixed amount is charged on the order
 * and not on its trades one by one. Trades enter through add; brokerage then passes the sums to
 * orderBrokerage, which holds the rule and no state.
 */
#include "OrderBrokerage.h"

#include "common/Rounding.h"

#include <cmath>

namespace velto::brokerage {

void Order::add(qint64 row, const OrderTrade& t) {
    if (trades.isEmpty())
        instrument_ = t.instrument;
    trades.append(row);
    if (!t.quantity || !t.price || !t.strike || !t.multiplier)
        unknown_ = true;
    else
        turnover_ += std::abs(*t.quantity) * (*t.price + *t.strike) * *t.multiplier;
    // Lots are signed and net out, unlike the turnover: 3 lots bought and 1 sold count as 2.
    if (t.listed && t.quantity)
        lots_ += *t.quantity / t.lot;
}

std::optional<double> Order::brokerage(const std::optional<AdhocRate>& rate) const {
    if (unknown_)
        return std::nullopt;
    if (!rate)
        return 0.0;
    return orderBrokerage(*rate, turnover_, std::abs(lots_), instrument_.startsWith(QLatin1String("FUT")));
}

double orderBrokerage(const AdhocRate& rate, double turnover, double lots, bool future) {
    const std::optional<double> percent = future ? rate.futuresRate : rate.optionsRate;
    const double fixed = rate.amount.value_or(0);
    if (!percent)
        return fixed;
    const double byRate =
        roundDecimal(rate.calculation == QLatin1String("Unit") ? *percent * lots : *percent * turnover / 100, 2);
    // The test follows the rounding: 0.01 per cent of a turnover of 40 is 0.004, which rounds to 0
    // and leaves the fixed amount.
    if (byRate == 0)
        return fixed;
    if (!rate.amount)  // no fixed amount to weigh against: the lower is the rate's
        return rate.category == QLatin1String("Lower") ? byRate : 0.0;
    if (rate.category == QLatin1String("Lower"))
        return std::min(fixed, byRate);
    if (rate.category == QLatin1String("Higher"))
        return std::max(fixed, byRate);
    return 0.0;
}

}  // namespace velto::brokerage
