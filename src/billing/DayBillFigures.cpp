/*
 * Works out one client's bill in memory from summed turnovers, rates, switches and the day's
 * rules. dayBill drives it: dueOnBill says whether the bill bears a charge, then chargeAmount sums
 * it over the kinds of trade, with the base from chargeBase and the rate from kindRate. The
 * amounts pass through rounding, maximum and sign in that order, and service tax is taken last on
 * the result. An empty charge means no rate was found and is kept apart from 0, a charge that came
 * to nothing or is not borne.
 */
#include "DayBillFigures.h"

#include "ServiceTax.h"
#include "common/BrokerageMethod.h"
#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace velto::billing {

namespace {

int at(DayCharge c) { return int(c); }

bool is(const QString& value, const char* text) { return value == QLatin1String(text); }

// The service tax at `percent` on a charge as the bill keeps it; 0 where
// the client's switch says "N", nothing beside a charge without a rate.
std::optional<double> taxOn(const std::optional<double>& charge, double percent, const QString& flag) {
    // Tested before the charge, so "N" gives 0 even beside an empty charge.
    if (is(flag, "N"))
        return 0;
    if (!charge)
        return std::nullopt;
    return *charge * percent / 100;
}

// TAX1's and TAX3's service tax is on the charge's absolute value, and
// paid to the client where his switch says "P".
std::optional<double> taxOnAbsolute(const std::optional<double>& charge, double percent, const QString& flag) {
    // A charge of -200 at 18 per cent gives 36 here, and -36 with "P"; taxOn alone would give -36
    // without "P".
    std::optional<double> tax = taxOn(charge ? std::optional<double>(std::abs(*charge)) : std::nullopt, percent, flag);
    if (tax && is(flag, "P"))
        *tax = -*tax;
    return tax;
}

// A maximum over the client's bills counted with this one (`billed`, none
// where it holds for each bill alone): a computed charge that would pass
// it becomes what is left, nothing once earlier bills reached it (never a
// charge paid back). An empty charge stays empty.
void cap(std::optional<double>& charge, double maximum, double billed) {
    // With a maximum of 100 and 70 billed, a charge of 50 becomes 30; with 120 billed it becomes
    // 0.
    if (charge && maximum != 0 && !(maximum - (*charge + billed) > 0))
        *charge = roundDecimal(std::max(maximum - billed, 0.0), 2);
}

void payToClient(std::optional<double>& v) {
    if (v)
        *v = -std::abs(*v);
}

// Each picks one turnover, in the field order p, s, sp, open; sp already holds premium and strike
// together, so kBoth must not weight p and s as well.
constexpr BaseWeights kPremium{1, 0, 0, 0}, kStrike{0, 1, 0, 0}, kBoth{0, 0, 1, 0}, kOpen{0, 0, 0, 1};

BaseWeights byBasis(const std::optional<QString>& basis) {
    const QString flag = basis.value_or(QString());
    if (flag == QLatin1String("S"))
        return kStrike;
    if (flag == QLatin1String("SP"))
        return kBoth;
    return kPremium;
}

}  // namespace

DayBillRules DayBillRules::of(const BillDay& day, BillType type, bool staxOnTurnoverTax) {
    DayBillRules rules;
    rules.billType = type;
    // Positional, in the order of DayCharge; reordering either list would tie a switch to the
    // wrong charge.
    rules.closeOutsCharged = {day.stampOnCloseOuts, day.turnTaxOnExpiry, day.tax1OnCloseOuts,
                              day.tax2OnCloseOuts,  day.tax3OnExpiry,    true};
    rules.stampOnExpiry = day.stampOnExpiry;
    rules.turnTaxOnExercise = day.turnTaxOnExpiry;
    rules.stampRoundUp = day.stampRound == QLatin1String("Y");
    rules.activePassive = day.activePassive;
    rules.staxBrok = day.brokerageStaxRate;
    rules.staxStamp = day.stampStaxRate();
    rules.staxTurn = day.turnoverTaxStaxRate();
    rules.staxTax1 = day.taxStaxRate(1);
    rules.staxTax2 = day.taxStaxRate(2);
    rules.staxTax3 = day.taxStaxRate(3);
    rules.staxOnTurnoverTax = staxOnTurnoverTax;
    rules.variants = day.variants;
    return rules;
}

std::optional<BaseWeights> chargeBase(DayCharge c, const DayBillRules& rules, const std::optional<QString>& basis,
                                      unsigned kind) {
    const BillType type = rules.billType;
    const ChargeVariants& v = rules.variants;
    const bool exercise = type == BillType::OptExp;
    using Tax2Basis = ChargeVariants::Tax2Basis;
    // These exclusions come before the choice of base, so the first two hold for futures and
    // option bills alike.
    if (c == DayCharge::TurnTax && (kind & SparedSymbol))
        return std::nullopt;
    if (c == DayCharge::Tax3 && v.tax3LeavesOutBse && (kind & DoneOnBse))
        return std::nullopt;
    if (exercise && (kind & Unpriced) &&
        ((c == DayCharge::Tax1 && v.tax1PricedOnlyAtExercise) ||
         (c == DayCharge::Tax2 && v.tax2AtExercise != Tax2Basis::Premium)))
        return std::nullopt;
    // With p 1000 and open 600, an expiry bill whose close-outs are spared is charged on 600.
    if (!isOptionBill(type))
        return type == BillType::DlyExp && !rules.closeOutsCharged[at(c)] ? kOpen : kPremium;
    switch (c) {
    case DayCharge::Stamp:
        if (exercise && (v.chargesOnStrikeAtExercise || v.stampOnStrikeAtExercise))
            return kStrike;
        return byBasis(basis);
    case DayCharge::Tax1:
        if (exercise && v.chargesOnStrikeAtExercise)
            return kStrike;
        return byBasis(basis);
    case DayCharge::TurnTax:
        return byBasis(basis);
    case DayCharge::Tax2:
        if (exercise && v.tax2AtExercise == Tax2Basis::PremiumPlusStrike)
            return kBoth;
        if (exercise && v.tax2AtExercise == Tax2Basis::Strike)
            return kStrike;
        return kPremium;
    case DayCharge::Tax3:
        return exercise && v.chargesOnStrikeAtExercise ? kStrike : kPremium;
    case DayCharge::Tax4:
        return kPremium;
    }
    return kPremium;
}

std::optional<double> kindRate(DayCharge c, const DayChargeRate& rate, const DayBillRules& rules, unsigned kind) {
    const bool interestRate = (kind & InterestRateFuture) != 0;
    // Tested first, so a passive interest-rate future pays 0 and not the interest-rate rate.
    if (c == DayCharge::TurnTax && rules.activePassive && (kind & Passive))
        return interestRate ? std::optional<double>(0) : rate.passiveRate;
    return interestRate ? rate.interestRate : rate.rate;
}

bool dueOnBill(DayCharge c, const DayBillRules& rules) {
    if (c == DayCharge::Stamp)
        return rules.stampOnExpiry || !isExpiryBill(rules.billType);
    if (c == DayCharge::TurnTax)
        return rules.turnTaxOnExercise || rules.billType != BillType::OptExp;
    return true;
}

std::optional<double> chargeAmount(DayCharge c, const KindTurnovers& kinds, const DayChargeRate& rate,
                                   const DayBillRules& rules) {
    // The main rate decides whether the charge exists: without it the result is empty even where
    // an interest-rate or passive rate is set.
    if (!rate.rate)
        return std::nullopt;
    double sum = 0;
    for (unsigned kind = 0; kind < kTradeKinds; ++kind) {
        const Turnovers& t = kinds[kind];
        if (t.p == 0 && t.s == 0 && t.sp == 0 && t.open == 0)
            continue;
        const std::optional<BaseWeights> w = chargeBase(c, rules, rate.basis, kind);
        const std::optional<double> r = kindRate(c, rate, rules, kind);
        // A kind left out or without a rate adds nothing, but does not empty the charge.
        if (w && r)
            sum += (w->p * t.p + w->s * t.s + w->sp * t.sp + w->open * t.open) * *r;
    }
    // Rates are per cent: 100000 at 0.01 and 50000 at 0.002 sum to 1100, a charge of 11.
    return sum / 100;
}

ClientDayBill dayBill(const ClientDayTotals& totals, const std::array<DayChargeRate, kDayCharges>& rates,
                      const DaySwitches& switches, const DayBillRules& rules) {
    ClientDayBill bill;
    bill.amount = totals.amount;
    const BrokerageMethod brokerage = brokerageMethodOf(switches.brokerageMethod);
    if (brokerage != BrokerageMethod::Ignore) {
        bill.brok = brokerage == BrokerageMethod::Pay ? -std::abs(totals.brok) : totals.brok;
        bill.turnover = totals.turnover;
    }
    for (int i = 0; i < kDayCharges; ++i) {
        const auto c = DayCharge(i);
        if (is(switches.applied[i], "N") || !dueOnBill(c, rules)) {
            // 0 and not empty, so the service tax on a charge the bill does not bear comes to 0 as
            // well.
            bill.charge[i] = 0;
            continue;
        }
        if (const std::optional<double> amount = chargeAmount(c, totals.kinds, rates[i], rules))
            bill.charge[i] = roundDecimal(*amount, 2);
    }
    std::optional<double>& stamp = bill.charge[at(DayCharge::Stamp)];
    // Rounded up before the cap, so that rounding cannot lift the stamp over its maximum: 12.30
    // becomes 13, then 12.50 under a maximum of 12.50.
    if (stamp && rules.stampRoundUp)
        stamp = ceilDecimal(*stamp);
    cap(stamp, rates[at(DayCharge::Stamp)].maximum, totals.stampBilled);
    cap(bill.charge[at(DayCharge::Tax3)], rates[at(DayCharge::Tax3)].maximum, totals.tax3Billed);
    // Signs turn only after the caps, which compare positive amounts: 150 under a maximum of 100
    // becomes 100, then -100. Turned first, -150 would pass uncapped.
    for (int i = 0; i < kDayCharges; ++i)
        if (is(switches.applied[i], "P"))
            payToClient(bill.charge[i]);

    // Read after cap and sign: a stamp of -100 at 18 per cent carries -18, while TAX1 and TAX3
    // take the sign of their service tax from its own switch.
    const auto charge = [&](DayCharge c) { return bill.charge[at(c)]; };
    const bool turnoverTaxed = rules.staxOnTurnoverTax && !is(switches.applied[at(DayCharge::TurnTax)], "N");
    bill.staxTurn = turnoverTaxed ? taxOn(charge(DayCharge::TurnTax), rules.staxTurn, switches.staxTurn) : 0;
    bill.staxStamp = taxOn(charge(DayCharge::Stamp), rules.staxStamp, switches.staxStamp);
    bill.staxTax1 = taxOnAbsolute(charge(DayCharge::Tax1), rules.staxTax1, switches.staxTax1);
    bill.staxTax2 = taxOn(charge(DayCharge::Tax2), rules.staxTax2, switches.staxTax2);
    bill.staxTax3 = taxOnAbsolute(charge(DayCharge::Tax3), rules.staxTax3, switches.staxTax3);
    const BrokerageMethod staxMethod = serviceTaxMethodOf(switches.staxMethod);
    if (brokerage != BrokerageMethod::Ignore && staxMethod != BrokerageMethod::Ignore) {
        // Starts from the summed brokerage and not bill.brok, so the sign given by the brokerage
        // method does not carry over into the service tax.
        const double taxed = staxMethod == BrokerageMethod::Pay ? -std::abs(totals.brok) : totals.brok;
        bill.stax = ServiceTax::staxOnBrokerage(taxed, rules.staxBrok);
    }
    return bill;
}

}  // namespace velto::billing
