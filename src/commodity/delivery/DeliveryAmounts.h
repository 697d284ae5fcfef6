#pragma once

#include <QString>
#include <optional>

namespace velto::commodity {

// Which way the goods went: "Recived From Client" or "Delivered To Client".
enum class DeliveryType { Received, Delivered };

// Quantity x price x contract multiplier, to the paisa.
double deliveryValue(double quantity, double price, double multiplier);

// The service tax of a delivery's brokerage at `ratePercent`: charged for
// the methods "Charge" and "Pay" and for none at all; any other method
// (such as "Ignore") charges none.
double staxcal(double brokerage, double ratePercent, const std::optional<QString>& staxMethod);

// What the net amount of a delivery bill is made of: the boxes of the
// delivery entry, and the client's service-tax and brokerage methods on the
// exchange. A client without a settings row there has no agreement on a
// delivery: neither brokerage nor service tax is charged to him or paid.
struct NetInputs {
    DeliveryType type = DeliveryType::Received;
    double value = 0;
    double premium = 0;
    QString premiumFlag;  // "Dr" or "Cr"
    double salesTax = 0;
    QString salesTaxFlag;
    double brokerage = 0;
    QString brokerageFlag;  // as the box holds it before
    bool serviceTaxApplied = false;
    double serviceTax = 0;    // what staxcal gives
    QString serviceTaxFlag;   // its direction box before
    bool hasSettings = true;  // the client has a settings row on the exchange
    std::optional<QString> staxMethod, brokerageMethod;
};

// The net amount and the signed terms it is the sum of, each as it moves what
// the client is paid (+) or pays (-) on a receipt, the other way round on a
// delivery. A term that is left out is 0: the value and premium when their
// direction box is empty, as older versions did.
struct NetAmounts {
    double value = 0, premium = 0, salesTax = 0, brokerage = 0, serviceTax = 0;
    std::optional<double> serviceTaxBox;  // what the service-tax box shows; none: empty
    QString serviceTaxFlag, brokerageFlag;
    double net = 0;  // rounded to 2 places, halves to even
};

NetAmounts NETCAL(const NetInputs& in);

}  // namespace velto::commodity
