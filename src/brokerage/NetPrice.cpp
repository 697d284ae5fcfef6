#include "NetPrice.h"

#include "common/Rounding.h"

namespace velto::brokerage {

double netPrice(const QString& method, double quantity, double price, double rate) {
    const bool buy = quantity >= 0;
    const bool pay = method == QLatin1String("Pay");
    return buy != pay ? price + rate : price - rate;
}

double rupeePrice(double price, const std::optional<double>& refPrice) {
    return refPrice ? roundDecimal(price * *refPrice, 4) : price;
}

}  // namespace velto::brokerage
