#include "DayBillFigures.h"

#include "ServiceTax.h"
#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace velto::billing {

namespace {

int at(DayCharge c) { return int(c); }

std::optional<double> baseOf(DayCharge c, const ClientDayTotals& t, const DayChargeRate& rate,
                             const DayBillRules& rules) {
    const std::optional<BaseWeights> w =
        chargeBase(c, rules.billType, rules.onExpiry[at(c)], rate.basis, rules.strikeOnOptionExpiry);
    if (!w)
        return std::nullopt;
    if (c == DayCharge::TurnTax)
        return w->p * t.taxPTurn + w->s * t.taxSTurn + w->sp * t.taxSpTurn + w->own * t.taxTurn11;
    return w->p * t.pTurn + w->s * t.sTurn + w->sp * t.spTurn + w->own * t.turn11;
}

bool is(const QString& value, const char* text) { return value == QLatin1String(text); }

// The service tax at `percent` on a charge as the bill keeps it; 0 where
// the client's switch says "N", nothing beside a charge without a rate.
std::optional<double> taxOn(const std::optional<double>& charge, double percent, const QString& flag) {
    if (is(flag, "N"))
        return 0;
    if (!charge)
        return std::nullopt;
    return *charge * percent / 100;
}

// TAX1's and TAX3's service tax is on the charge's absolute value, and
// paid to the client where his switch says "P".
std::optional<double> taxOnAbsolute(const std::optional<double>& charge, double percent, const QString& flag) {
    std::optional<double> tax = taxOn(charge ? std::optional<double>(std::abs(*charge)) : std::nullopt, percent, flag);
    if (tax && is(flag, "P"))
        *tax = -*tax;
    return tax;
}

// The day's maximum over all the client's bills: a computed charge that
// would take the day past it becomes what is left, nothing once earlier
// bills reached it (never a charge paid back). An empty charge stays empty.
void cap(std::optional<double>& charge, double maximum, double billed) {
    if (charge && maximum != 0 && !(maximum - (*charge + billed) > 0))
        *charge = roundDecimal(std::max(maximum - billed, 0.0), 2);
}

void payToClient(std::optional<double>& v) {
    if (v)
        *v = -std::abs(*v);
}

}  // namespace

std::optional<BaseWeights> chargeBase(DayCharge c, BillType type, bool onExpiry, const std::optional<QString>& basis,
                                      bool strikeOnOptionExpiry) {
    if (type == BillType::DlyMtm)
        return BaseWeights{1, 0, 0, 0};
    if (type == BillType::DlyExp)
        return onExpiry ? BaseWeights{1, 0, 0, 0} : BaseWeights{0, 0, 0, 1};
    if (strikeOnOptionExpiry && type == BillType::OptExp &&
        (c == DayCharge::Stamp || c == DayCharge::Tax1 || c == DayCharge::Tax3))
        return BaseWeights{0, 1, 0, 0};
    const QString flag = basis.value_or(QString());
    if (flag == QLatin1String("P"))
        return BaseWeights{1, 0, 0, 0};
    if (flag == QLatin1String("S"))
        return BaseWeights{0, 1, 0, 0};
    if (flag == QLatin1String("SP"))
        return BaseWeights{0, 0, 1, 0};
    return std::nullopt;
}

BrokerageBilling brokerageBilling(const QString& method) {
    if (is(method, "Pay"))
        return BrokerageBilling::Pay;
    if (is(method, "Ignore"))
        return BrokerageBilling::Ignore;
    return BrokerageBilling::Charge;
}

ClientDayBill dayBill(const ClientDayTotals& totals, const std::array<DayChargeRate, kDayCharges>& rates,
                      const DaySwitches& switches, const DayBillRules& rules) {
    ClientDayBill bill;
    bill.amount = totals.amount;
    const BrokerageBilling brokerage = brokerageBilling(switches.brokerageMethod);
    if (brokerage != BrokerageBilling::Ignore) {
        bill.brok = brokerage == BrokerageBilling::Pay ? -std::abs(totals.brok) : totals.brok;
        bill.turnover = totals.turnover;
    }
    for (int i = 0; i < kDayCharges; ++i) {
        const auto c = DayCharge(i);
        if (is(switches.applied[i], "N")) {
            bill.charge[i] = 0;
            continue;
        }
        const std::optional<double> base = baseOf(c, totals, rates[i], rules);
        if (rates[i].rate && base)
            bill.charge[i] = roundDecimal(*base * *rates[i].rate / 100, 2);
    }
    std::optional<double>& stamp = bill.charge[at(DayCharge::Stamp)];
    if (stamp && rules.stampRoundUp)
        stamp = ceilDecimal(*stamp);
    cap(stamp, rates[at(DayCharge::Stamp)].maximum, totals.stampBilled);
    cap(bill.charge[at(DayCharge::Tax3)], rates[at(DayCharge::Tax3)].maximum, totals.tax3Billed);
    for (int i = 0; i < kDayCharges; ++i)
        if (is(switches.applied[i], "P"))
            payToClient(bill.charge[i]);

    const auto charge = [&](DayCharge c) { return bill.charge[at(c)]; };
    const bool turnoverTaxed = rules.staxOnTurnoverTax && !is(switches.applied[at(DayCharge::TurnTax)], "N");
    bill.staxTurn = turnoverTaxed ? taxOn(charge(DayCharge::TurnTax), rules.staxTurn, switches.staxTurn) : 0;
    bill.staxStamp = taxOn(charge(DayCharge::Stamp), rules.staxStamp, switches.staxStamp);
    bill.staxTax1 = taxOnAbsolute(charge(DayCharge::Tax1), rules.staxTax1, switches.staxTax1);
    bill.staxTax2 = taxOn(charge(DayCharge::Tax2), rules.staxTax2, switches.staxTax2);
    bill.staxTax3 = taxOnAbsolute(charge(DayCharge::Tax3), rules.staxTax3, switches.staxTax3);
    const QString& method = switches.staxMethod;
    if (brokerage != BrokerageBilling::Ignore && !is(method, "N") && !is(method, "Ignore")) {
        const double taxed = is(method, "Pay") ? -std::abs(totals.brok) : totals.brok;
        bill.stax = ServiceTax::staxOnBrokerage(taxed, rules.staxBrok);
    }

    if (rules.billType == BillType::OptExp) {
        const std::pair<DayCharge, std::optional<double>*> withTax[] = {{DayCharge::Stamp, &bill.staxStamp},
                                                                        {DayCharge::TurnTax, &bill.staxTurn},
                                                                        {DayCharge::Tax1, &bill.staxTax1},
                                                                        {DayCharge::Tax2, &bill.staxTax2},
                                                                        {DayCharge::Tax3, &bill.staxTax3}};
        for (const auto& [c, stax] : withTax) {
            if (!rules.onExpiry[at(c)]) {
                bill.charge[at(c)] = 0;
                *stax = 0;
            }
        }
    }
    return bill;
}

}  // namespace velto::billing
