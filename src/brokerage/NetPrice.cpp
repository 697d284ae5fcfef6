#include "NetPrice.h"

#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::brokerage {

double netPrice(const QString& method, double quantity, double price, double rate,
                const std::optional<double>& refPrice) {
    const bool buy = quantity >= 0;
    const bool pay = method == QLatin1String("Pay");
    const double pairRate = refPrice && *refPrice != 0 ? rate / *refPrice : rate;
    return buy != pay ? price + pairRate : price - pairRate;
}

double rupeePrice(double price, const std::optional<double>& refPrice) {
    return refPrice ? roundDecimal(price * *refPrice, 4) : price;
}

QString pairRateSql(const db::Dialect& d, const QString& rupeeRate, const QString& refPrice) {
    return QStringLiteral("(%1 / %2)")
        .arg(d.decimalSql(QStringLiteral("(%1)").arg(rupeeRate)),
             d.decimalSql(QStringLiteral("COALESCE(NULLIF(%1, 0), 1)").arg(refPrice)));
}

QString rupeePriceSql(const db::Dialect& d, const QString& price, const QString& refPrice) {
    return d.roundSql(QStringLiteral("%1 * COALESCE(%2, 1)").arg(price, refPrice), 4);
}

}  // namespace velto::brokerage
