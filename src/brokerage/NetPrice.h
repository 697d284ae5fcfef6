#pragma once

#include <QString>

namespace velto::brokerage {

// The price per unit after a per-unit brokerage rate: a buy (quantity not
// negative) pays the rate on top and a sale gets the price less it, under
// "Pay" the other way round. Only "Pay" is told apart; every other method
// moves the price as "Charge" does. Not rounded.
double netPrice(const QString& method, double quantity, double price, double rate);

}  // namespace velto::brokerage
