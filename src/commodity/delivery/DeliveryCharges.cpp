#include "DeliveryCharges.h"

#include "common/Rounding.h"

namespace velto::commodity {

namespace {

double paise(double amount) { return roundDecimal(amount, 2, RoundingRule::HalfEven); }

}  // namespace

DeliveryCharges DeliveryCharges::of(const DeliveryChargeInputs& in) {
    DeliveryCharges c;
    c.value = paise(in.price * in.multiplier * in.quantity);
    c.salesTax = paise(in.salesTaxRate * c.value / 100);
    c.premium = paise(in.quantity * in.premiumPerUnit);
    c.brokerage = paise(in.brokerageRate * c.value / 100);
    c.serviceTax = in.serviceTaxApplied ? paise(in.serviceTaxRate * c.brokerage / 100) : 0;
    const double charges = c.brokerage + c.salesTax + c.serviceTax;
    c.net = in.direction == DeliveryDirection::Delivered ? paise(c.premium + c.value - charges)
                                                         : paise(charges + c.premium + c.value);
    return c;
}

}  // namespace velto::commodity
