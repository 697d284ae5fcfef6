#pragma once

#include "AdhocRates.h"

#include <QDate>
#include <optional>

namespace velto::brokerage {

// A trade of an order as the order brokerage reads it; an empty value is
// missing.
struct OrderTrade {
    QString instrument;
    std::optional<double> quantity, price, strike, multiplier;
    double lot = 1;       // the contract's lot size; an empty one counts as 1
    bool listed = false;  // its contract is in the contract master
};

// One order of a client on a day, its trades added in serial order.
struct Order {
    QDate date;
    QString client;
    QString number;
    QList<qint64> trades;  // their rows, the carrier of the brokerage first

    void add(qint64 row, const OrderTrade& trade);
    // The order's brokerage under `rate` (0 without one); none when its
    // turnover or lot count is unknown (a trade without quantity, price,
    // strike price or multiplier): it stays unpriced for the check list.
    std::optional<double> brokerage(const std::optional<AdhocRate>& rate) const;

private:
    double turnover_ = 0;  // sum of |quantity| x (price + strike) x multiplier
    double lots_ = 0;      // sum of quantity / lot of listed contracts
    bool unknown_ = false;
    QString instrument_;  // the carrier's
};

// The brokerage of an order of turnover `turnover` and `lots` lots (their
// absolute sum) under `rate`, the futures rate when `future`: the fixed
// amount against the rate amount (to the turnover in percent for "Value",
// per lot for "Unit", rounded to paise half away from zero), the lower for
// "Lower", the higher for "Higher", nothing for any other category; the
// fixed amount alone when the rate amount is empty or 0.
double orderBrokerage(const AdhocRate& rate, double turnover, double lots, bool future);

}  // namespace velto::brokerage
