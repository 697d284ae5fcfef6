#pragma once

namespace velto::commodity {

// Which way the goods go. Delivered: the client delivers them to the member
// and is paid; Received: the client takes them and pays.
enum class DeliveryDirection { Delivered, Received };

// What an allocation of a delivery obligation is charged from.
struct DeliveryChargeInputs {
    double quantity = 0;
    double price = 0;  // per unit
    double multiplier = 0;
    double salesTaxRate = 0;    // per cent of the value
    double premiumPerUnit = 0;  // premium, or (negative) discount, per unit
    double brokerageRate = 0;   // per cent of the value
    bool serviceTaxApplied = false;
    double serviceTaxRate = 0;  // per cent of the brokerage, the rate of the delivery date
    DeliveryDirection direction = DeliveryDirection::Delivered;
};

// The amounts of one allocation, each rounded to paise half to even as the
// desk's screens always rounded them. Worked out once, from the inputs as
// they stand when the allocation is saved, so that what is stored, posted
// and shown are the same figures.
struct DeliveryCharges {
    double value = 0;  // price x multiplier x quantity
    double salesTax = 0;
    double premium = 0;  // premium per unit x quantity: the multiplier does not apply
    double brokerage = 0;
    double serviceTax = 0;  // on the brokerage
    // Delivered: what the client is paid (value and premium less the
    // charges); Received: what he pays (value, premium and charges).
    double net = 0;

    static DeliveryCharges of(const DeliveryChargeInputs& in);
};

}  // namespace velto::commodity
