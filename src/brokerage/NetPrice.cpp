#include "NetPrice.h"

namespace velto::brokerage {

double netPrice(const QString& method, double quantity, double price, double rate) {
    const bool buy = quantity >= 0;
    const bool pay = method == QLatin1String("Pay");
    return buy != pay ? price + rate : price - rate;
}

}  // namespace velto::brokerage
