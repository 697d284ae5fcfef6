#pragma once

#include <QString>
#include <optional>

namespace velto::db {
class Dialect;
}

namespace velto::brokerage {

// The price per unit after a per-unit brokerage rate: a buy (quantity not
// negative) pays the rate on top and a sale gets the price less it, under
// "Pay" the other way round. Only "Pay" is told apart; every other method
// moves the price as "Charge" does. The rate is rupees a unit, worked out on
// the rupee price; a cross pair (EURUSD, GBPUSD, USDJPY) keeps its net price
// in its own currency, as the contract note prints it beside the trade
// price, so the rate is taken back through the reference rate. Not rounded.
double netPrice(const QString& method, double quantity, double price, double rate,
                const std::optional<double>& refPrice = std::nullopt);

// The price in rupees a per-cent rate is taken on: a cross pair's (EURUSD,
// GBPUSD, USDJPY), quoted in dollars or yen, at the day's reference rate,
// rounded to 4 decimals as the bills take it; a rupee pair's, without a
// reference rate, as it stands.
double rupeePrice(double price, const std::optional<double>& refPrice);

// A brokerage in rupees on each unit of quantity (a per-lot amount spread
// over the lot, a per-trade or per-order amount over its units) as a rate on
// the price: the price is per unit of the multiplier (a JPYINR price is
// rupees a hundred yen, its multiplier 0.01), so the value at the net price
// and the value at the trade price differ by exactly the brokerage. The
// multiplier is the one read by its rule, never 0.
double priceRate(double rupeesPerUnit, double multiplier);

// The net price of a trade whose brokerage is a whole amount in rupees
// (by the lot or by the trade) rather than a rate on its price: the amount
// spread over the units and taken to the price through the multiplier,
// rounded as every engine's net price, to 4 decimals half to even. A trade
// of no quantity, or one without brokerage, keeps its price.
double amountNetPrice(const QString& method, double quantity, double price, double amount, double multiplier,
                      const std::optional<double>& refPrice = std::nullopt);

// The two conversions in a statement, over columns or expressions: a rupee
// rate a unit in the pair's own currency (a rupee pair's, whose reference
// rate is NULL, as it stands), and a price of the pair in rupees, rounded to
// 4 decimals half away from zero. The brokerage engines write a trade's net
// price with the first; the bills read it back with the second, so a cross
// pair's net amount is its trade amount and its rupee brokerage.
QString pairRateSql(const db::Dialect& d, const QString& rupeeRate, const QString& refPrice);
QString rupeePriceSql(const db::Dialect& d, const QString& price, const QString& refPrice);

// priceRate in a statement, over a rate and the multiplier's expression by
// its rule (multiplierSql, never 0).
QString priceRateSql(const db::Dialect& d, const QString& rupeesPerUnit, const QString& multiplier);

// The net price of the trade `alias` (a row of the trade book) in a
// statement that sets its brokerage to `amount` rupees, a whole amount by
// the lot, the order or the trade: the amount spread over the trade's
// units, taken to the price through its multiplier and its pair's
// reference rate, on top of a buy's price and off a sale's, to 4 decimals;
// a negative amount (a "Pay" client's, as the per-lot pass stores it) the
// other way, as netPrice moves it under "Pay". A trade at price 0 that pays
// an amount moves from 0 by it. A trade of no quantity or brokerage keeps
// its price; one of them without a price keeps the net price it has, as
// every pass leaves it.
QString amountNetPriceSql(const db::Dialect& d, const QString& amount, const QString& alias);

}  // namespace velto::brokerage
