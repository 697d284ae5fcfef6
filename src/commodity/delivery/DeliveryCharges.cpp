/*
 * Works out the amounts of one allocation in a single pass, each rounded before the next is taken
 * from it, so the net is built from the same figures that are stored.
 */
#include "DeliveryCharges.h"

#include "common/Rounding.h"

namespace velto::commodity {

namespace {

// Rupees to the paisa, halves to the even paisa as the delivery screens rounded in memory.
double toPaisaHalfEven(double amount) { return roundDecimal(amount, 2, RoundingRule::HalfEven); }

}  // namespace

DeliveryCharges DeliveryCharges::of(const DeliveryChargeInputs& in) {
    DeliveryCharges c;
    c.value = toPaisaHalfEven(in.price * in.multiplier * in.quantity);
    c.salesTax = toPaisaHalfEven(in.salesTaxRate * c.value / 100);
    c.premium = toPaisaHalfEven(in.quantity * in.premiumPerUnit);
    c.brokerage = toPaisaHalfEven(in.brokerageRate * c.value / 100);
    c.serviceTax = in.serviceTaxApplied ? toPaisaHalfEven(in.serviceTaxRate * c.brokerage / 100) : 0;
    // With value 1000, premium 20, brokerage 5, sales tax 40 and service tax 0.50 the charges are
    // 45.50: the net is 974.50 when Delivered and 1065.50 when Received.
    const double charges = c.brokerage + c.salesTax + c.serviceTax;
    c.net = in.direction == DeliveryDirection::Delivered ? toPaisaHalfEven(c.premium + c.value - charges)
                                                         : toPaisaHalfEven(charges + c.premium + c.value);
    return c;
}

}  // namespace velto::commodity
