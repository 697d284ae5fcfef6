#include "DeliveryAmounts.h"

#include "billing/ServiceTax.h"
#include "common/BrokerageMethod.h"
#include "common/Rounding.h"

namespace velto::commodity {

namespace {

const QString kDr = QStringLiteral("Dr");
const QString kCr = QStringLiteral("Cr");

// The brokerage method and the service tax's by their one reading.
bool isCharge(const std::optional<QString>& method) { return brokerageMethodOf(method) == BrokerageMethod::Charge; }
bool isPay(const std::optional<QString>& method) { return brokerageMethodOf(method) == BrokerageMethod::Pay; }
bool taxCharged(const std::optional<QString>& method) { return serviceTaxMethodOf(method) == BrokerageMethod::Charge; }
bool taxPaid(const std::optional<QString>& method) { return serviceTaxMethodOf(method) == BrokerageMethod::Pay; }

// A premium or sales tax by its direction box: on a receipt "Cr" adds to what
// the client is paid and "Dr" takes from it; on a delivery the other way
// round. Neither: the term and what came before it are dropped.
std::optional<double> signedBy(const QString& flag, DeliveryType type, double amount) {
    const bool received = type == DeliveryType::Received;
    if (flag == kCr)
        return received ? amount : -amount;
    if (flag == kDr)
        return received ? -amount : amount;
    return std::nullopt;
}

}  // namespace

double deliveryValue(double quantity, double price, double multiplier) {
    return roundDecimal(quantity * price * multiplier, 2);
}

double staxcal(double brokerage, double ratePercent, const std::optional<QString>& staxMethod) {
    if (serviceTaxMethodOf(staxMethod) == BrokerageMethod::Ignore)
        return 0;
    return billing::ServiceTax::staxOnBrokerage(brokerage, ratePercent);
}

NetAmounts NETCAL(const NetInputs& in) {
    const bool received = in.type == DeliveryType::Received;
    NetAmounts out;
    out.serviceTaxFlag = in.serviceTaxFlag;
    out.brokerageFlag = in.brokerageFlag;

    if (!in.serviceTaxApplied || !in.hasSettings) {
        out.serviceTaxBox.reset();
    } else if (taxCharged(in.staxMethod)) {
        out.serviceTaxFlag = received ? kDr : kCr;
        out.serviceTaxBox = in.serviceTax;
    } else if (taxPaid(in.staxMethod)) {
        out.serviceTaxFlag = received ? kCr : kDr;
        out.serviceTaxBox = in.serviceTax;
    } else {
        // Older versions kept whatever the box held, the last client's tax
        // included; a method that charges no tax has none.
        out.serviceTaxBox = 0.0;
    }

    const std::optional<double> premium = signedBy(in.premiumFlag, in.type, in.premium);
    const std::optional<double> salesTax = signedBy(in.salesTaxFlag, in.type, in.salesTax);
    if (premium && salesTax) {
        out.value = in.value;
        out.premium = *premium;
        out.salesTax = *salesTax;
    } else if (salesTax) {
        out.salesTax = *salesTax;
    }

    // Without settings the brokerage box is only shown: it stays out of the
    // sum and its direction box keeps what it held. Any other method
    // ("Ignore") leaves it out too: older versions added it to what the
    // client was paid.
    if (in.hasSettings && isCharge(in.brokerageMethod)) {
        out.brokerage = received ? -in.brokerage : in.brokerage;
        out.brokerageFlag = received ? kDr : kCr;
    } else if (in.hasSettings && isPay(in.brokerageMethod)) {
        out.brokerage = received ? in.brokerage : -in.brokerage;
        out.brokerageFlag = received ? kCr : kDr;
    }

    const double tax = out.serviceTaxBox.value_or(0);
    out.serviceTax = out.serviceTaxFlag == kDr ? -tax : tax;
    out.net = roundDecimal(out.value + out.premium + out.salesTax + out.brokerage + out.serviceTax, 2,
                           RoundingRule::HalfEven);
    return out;
}

}  // namespace velto::commodity
