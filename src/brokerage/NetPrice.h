#pragma once

#include <QString>
#include <optional>

namespace velto::brokerage {

// The price per unit after a per-unit brokerage rate: a buy (quantity not
// negative) pays the rate on top and a sale gets the price less it, under
// "Pay" the other way round. Only "Pay" is told apart; every other method
// moves the price as "Charge" does. Not rounded.
double netPrice(const QString& method, double quantity, double price, double rate);

// The price in rupees a per-cent rate is taken on: a cross pair's (EURUSD,
// GBPUSD, USDJPY), quoted in dollars or yen, at the day's reference rate,
// rounded to 4 decimals as the bills take it; a rupee pair's, without a
// reference rate, as it stands.
double rupeePrice(double price, const std::optional<double>& refPrice);

}  // namespace velto::brokerage
