/*
 * Moves a trade's price by its brokerage, once in memory on doubles and once as SQL text for
 * statements that price many trades. In memory an amount becomes a rate on the price (priceRate)
 * and then a signed move (netPrice); the SQL builders nest the same steps as expressions. Nothing
 * here keeps state, and the builders run no statement themselves.
 */
#include "NetPrice.h"

#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

#include <cmath>

namespace velto::brokerage {

double netPrice(const QString& method, double quantity, double price, double rate,
                const std::optional<double>& refPrice) {
    const bool buy = quantity >= 0;
    const bool pay = method == QLatin1String("Pay");
    const double pairRate = refPrice && *refPrice != 0 ? rate / *refPrice : rate;
    // At price 100 and rate 0.5 a "Charge" buy gives 100.5 and a sale 99.5; under "Pay" the buy
    // gives 99.5 and the sale 100.5.
    return buy != pay ? price + pairRate : price - pairRate;
}

double rupeePrice(double price, const std::optional<double>& refPrice) {
    return refPrice ? roundDecimal(price * *refPrice, 4) : price;
}

double priceRate(double rupeesPerUnit, double multiplier) {
    return multiplier == 0 ? rupeesPerUnit : rupeesPerUnit / multiplier;
}

double amountNetPrice(const QString& method, double quantity, double price, double amount, double multiplier,
                      const std::optional<double>& refPrice) {
    // Returning here also keeps the division by quantity below from meeting 0.
    if (quantity == 0 || amount == 0)
        return price;
    // Both signs are dropped, as netPrice takes the direction from quantity and method. 50 rupees
    // on 1000 units is 0.05 a unit, and at multiplier 0.01 it is 5 on the price.
    const double perUnit = priceRate(std::fabs(amount) / std::fabs(quantity), multiplier);
    return roundDecimal(netPrice(method, quantity, price, perUnit, refPrice), 4, RoundingRule::HalfEven);
}

QString pairRateSql(const db::Dialect& d, const QString& rupeeRate, const QString& refPrice) {
    // A rupee pair's rate is not divided by 1 on each of a day's trades.
    return QStringLiteral("(CASE WHEN COALESCE(%2, 0) = 0 THEN %1 ELSE %1 / %3 END)")
        .arg(d.decimalSql(QStringLiteral("(%1)").arg(rupeeRate)), refPrice, d.decimalSql(refPrice));
}

QString rupeePriceSql(const db::Dialect& d, const QString& price, const QString& refPrice) {
    return d.roundSql(QStringLiteral("%1 * COALESCE(%2, 1)").arg(price, refPrice), 4);
}

QString priceRateSql(const db::Dialect& d, const QString& rupeesPerUnit, const QString& multiplier) {
    return d.decimalSql(QStringLiteral("(%1) / %2").arg(rupeesPerUnit, d.decimalSql(multiplier)));
}

// Unlike amountNetPrice, this keeps the amount's sign, which alone tells "Pay" from "Charge". The
// text of `amount` lands in the result five times, so a placeholder in it would have to be bound
// as often.
QString amountNetPriceSql(const db::Dialect& d, const QString& amount, const QString& alias) {
    const QString t = alias + QLatin1Char('.');
    const auto dec = [&d](const QString& expr) { return d.decimalSql(QLatin1Char('(') + expr + QLatin1Char(')')); };
    const QString perUnit =
        priceRateSql(d, QStringLiteral("%1 / %2").arg(dec(amount), dec(QStringLiteral("ABS(%1TRN_QTY)").arg(t))),
                     multiplierSql(t + QStringLiteral("MULTIPLIER")));
    const QString moved = d.roundSql(
        QStringLiteral("%1 + CASE WHEN %2TRN_QTY < 0 THEN 0 - %3 ELSE %3 END")
            .arg(dec(t + QStringLiteral("TRADEPRICE")), t, pairRateSql(d, perUnit, t + QStringLiteral("REF_PRICE"))),
        4);
    // A trade at no price (an option assigned or exercised) that pays an
    // amount moves by it as every other; uncharged, it keeps what it has.
    return QStringLiteral(
               "(CASE WHEN %1TRN_QTY = 0 OR COALESCE(%2, 0) = 0 THEN "
               "CASE WHEN %1TRADEPRICE = 0 THEN %1NETPRICE ELSE %1TRADEPRICE END ELSE %3 END)")
        .arg(t, amount, moved);
}

}  // namespace velto::brokerage
