#include "DayBillFigures.h"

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

std::optional<double> times(const std::optional<double>& amount, double percent, const QString& flag) {
    if (flag == QLatin1String("N"))
        return 0;
    if (!amount)
        return std::nullopt;
    return *amount * percent / 100;
}

// The day's maximum over all the client's bills: a computed charge that
// would take the day past it becomes what is left, nothing once earlier
// bills reached it (never a charge paid back). An empty charge stays empty.
void cap(std::optional<double>& charge, double maximum, double billed) {
    if (charge && maximum != 0 && !(maximum - (*charge + billed) > 0))
        *charge = std::max(maximum - billed, 0.0);
}

void negate(std::optional<double>& v) {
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

ClientDayBill setBasedBill(const ClientDayTotals& totals, const std::array<DayChargeRate, kDayCharges>& rates,
                           const DaySwitches& switches, const DayBillRules& rules) {
    ClientDayBill bill;
    bill.brok = totals.brok;
    bill.amount = totals.amount;
    bill.turnover = totals.pTurn;
    for (int i = 0; i < kDayCharges; ++i) {
        const auto c = DayCharge(i);
        if (switches.applied[i] == QLatin1String("N")) {
            bill.charge[i] = 0;
            continue;
        }
        const std::optional<double> base = baseOf(c, totals, rates[i], rules);
        if (rates[i].rate && base)
            bill.charge[i] = *base * *rates[i].rate / 100;
    }
    std::optional<double>& stamp = bill.charge[at(DayCharge::Stamp)];
    if (stamp && rules.stampRoundUp)
        stamp = ceilDecimal(*stamp);
    bill.staxTurn = times(bill.charge[at(DayCharge::TurnTax)], rules.staxTurn, switches.staxTurn);
    bill.staxTax1 = times(bill.charge[at(DayCharge::Tax1)], rules.staxTax1, switches.staxTax1);
    bill.staxTax2 = times(bill.charge[at(DayCharge::Tax2)], rules.staxTax2, switches.staxTax2);
    bill.stax = switches.staxMethod == QLatin1String("N") ? 0 : totals.brok * rules.staxBrok / 100;

    cap(stamp, rates[at(DayCharge::Stamp)].maximum, totals.stampBilled);
    cap(bill.charge[at(DayCharge::Tax3)], rates[at(DayCharge::Tax3)].maximum, totals.tax3Billed);
    bill.staxStamp = times(stamp, rules.staxStamp, switches.staxStamp);
    bill.staxTax3 = times(bill.charge[at(DayCharge::Tax3)], rules.staxTax3, switches.staxTax3);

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

    if (switches.brokerageMethod.startsWith(u'P')) {
        bill.brok = -std::abs(bill.brok);
        for (std::optional<double>& charge : bill.charge)
            negate(charge);
    }
    return bill;
}

}  // namespace velto::billing
