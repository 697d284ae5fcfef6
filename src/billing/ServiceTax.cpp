#include "ServiceTax.h"

#include "common/Rounding.h"

#include <cmath>

namespace velto::billing::ServiceTax {

namespace {

bool isNo(const std::optional<QString>& value) { return chargeSwitch(value) == QLatin1String("N"); }
bool isPay(const std::optional<QString>& value) { return chargeSwitch(value) == QLatin1String("P"); }

// rate x base / 100, or 0 without a rate (the base is then not looked at).
double on(double rate, double base) { return rate == 0 ? 0 : rate * base / 100; }

}  // namespace

double CalcStaxOnBrok(const ChargeInput& in) {
    const std::optional<QString> method = in.settings().staxMethod;
    const bool charge = method == QStringLiteral("Charge");
    const bool pay = method == QStringLiteral("Pay");
    if (!charge && !pay)
        return 0;
    const double rate = in.day().brokerageStaxRate;
    double sum = 0;
    for (const BillTrade& t : in.trades) {
        if (t.isOption() && !t.currencyOption())
            continue;
        sum += pay ? -std::fabs(t.brok) : t.brok;
    }
    return staxOnBrokerage(sum, rate);
}

double staxOnBrokerage(double brokerage, double ratePercent) { return roundDecimal(brokerage * ratePercent / 100, 2); }

double CalcStaxOnTurnTax(const ChargeInput& in, double turnoverTax) {
    const clients::ExchangeSettings settings = in.settings();
    if (isNo(settings.staxTurnFlag) || isNo(settings.transactionFeeApplied))
        return 0;
    return on(in.day().turnoverTaxStaxRate(), turnoverTax);
}

double CalcStaxOnStamp(const ChargeInput& in, double stamp) {
    if (isNo(in.settings().staxStampFlag))
        return 0;
    return on(in.day().stampStaxRate(), stamp);
}

double CalcStaxOnTax1(const ChargeInput& in, double tax1) {
    const std::optional<QString> flag = in.settings().staxTax1Applied;
    if (isNo(flag))
        return 0;
    const double tax = on(in.day().taxStaxRate(1), std::fabs(tax1));
    return isPay(flag) ? -tax : tax;
}

double CalcStaxOnTax2(const ChargeInput& in, double tax2) {
    if (isNo(in.settings().staxTax2Applied))
        return 0;
    return on(in.day().taxStaxRate(2), tax2);
}

double CalcStaxOnTax3(const ChargeInput& in, double tax3) {
    const std::optional<QString> flag = in.settings().staxTax3Applied;
    if (isNo(flag))
        return 0;
    const double tax = on(in.day().taxStaxRate(3), std::fabs(tax3));
    return isPay(flag) ? -tax : tax;
}

}  // namespace velto::billing::ServiceTax
