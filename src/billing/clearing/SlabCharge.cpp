/*
 * Turns a client's turnovers of a period into a clearing charge, by the currency rules or by the
 * commodity rules. Both entry points hand futures and options separately to chargesOf, which works
 * out the flat, daily and period parts; the commodity path then replaces the daily parts with its
 * own two-slab result. The parts are summed, and the fixed charge, the minimum and the maximum are
 * applied in that order. Nothing is kept between calls.
 */
#include "SlabCharge.h"

#include "common/Rounding.h"

#include <algorithm>

namespace velto::billing::clearing {

namespace {

double rnd2(double x) { return roundDecimal(x, 2); }

InstrumentCharges chargesOf(double turnover, double interestRate, double interestRateFlat, const InstrumentSlabs& s,
                            int wd) {
    InstrumentCharges c;
    const double a = rnd2(turnover / wd);
    c.dailyAverage = a;
    const auto& e = s.dailyEnds;
    const auto& p = s.dailyRates;
    if (e[0] + s.periodEnd == 0)
        c.flat = rnd2((turnover - interestRate) * s.flat / 100) + rnd2(interestRate * interestRateFlat / 100);
    // Over 20 days a turnover of 3,000,000 averages 150,000. With ends of 100,000 and 200,000 and
    // rates of 0.01 and 0.005 per cent, slab 1 gives 200 and slab 2 gives 50, while slab 3 at a
    // positive rate comes out negative.
    c.daily[0] = a > e[0] ? rnd2(e[0] * wd * p[0] / 100) : rnd2(turnover * p[0] / 100);
    c.daily[1] = a > e[1] ? rnd2((e[1] - e[0]) * wd * p[1] / 100) : rnd2((a - e[0]) * wd * p[1] / 100);
    c.daily[2] = a > e[2] ? rnd2((e[2] - e[1]) * wd * p[2] / 100) : rnd2((a - e[1]) * wd * p[2] / 100);
    c.daily[3] = rnd2((a - e[2]) * wd * p[3] / 100);
    const double m = s.periodEnd;
    const auto& q = s.periodRates;
    // With a period end of 0, a turnover above 0 is charged wholly at the second rate.
    c.period = turnover <= m ? rnd2(turnover * q[0] / 100) : rnd2(m * q[0] / 100) + rnd2((turnover - m) * q[1] / 100);
    return c;
}

double turnoverCharge(const InstrumentCharges& c) {
    double sum = c.flat + c.period;
    for (const double slab : c.daily)
        sum += std::max(slab, 0.0);
    return sum;
}

}  // namespace

ClearingCharge clearingCharge(const Turnovers& t, const std::optional<SlabRow>& slabs, int workingDays) {
    ClearingCharge charge;
    // chargesOf divides by the working days, so a count of 0 must not reach it.
    if (!slabs || workingDays <= 0)
        return charge;
    charge.futures =
        chargesOf(t.futures, t.interestRateFutures, slabs->interestRateFutures, slabs->futures, workingDays);
    charge.options = chargesOf(t.options, 0, 0, slabs->options, workingDays);
    const double byTurnover = turnoverCharge(charge.futures) + turnoverCharge(charge.options);
    // The maximum is applied after the minimum and wins a conflict: a minimum of 500 with a
    // maximum of 300 gives 300.
    const double final = std::max(slabs->fixed == 0 ? byTurnover : slabs->fixed, slabs->minimum);
    // Delivery and jobbing turnovers are not part of the currency book: their charges stay 0.
    charge.total = rnd2(slabs->maximum == 0 ? final : std::min(slabs->maximum, final));
    return charge;
}

ClearingCharge commodityCharge(const Turnovers& t, const SlabRow& slabs, int wd) {
    ClearingCharge charge;
    if (wd <= 0)
        return charge;
    const auto charges = [&](double turnover, double interestRate, double interestRateFlat, const InstrumentSlabs& s) {
        InstrumentCharges c = chargesOf(turnover, interestRate, interestRateFlat, s, wd);
        const double e1 = s.dailyEnds[0];
        // The zeros clear what chargesOf put in slabs 2 to 4, so the first element holds the whole
        // daily charge.
        c.daily = {c.dailyAverage <= e1 ? rnd2(turnover * s.dailyRates[0] / 100)
                                        : rnd2(e1 * wd * s.dailyRates[0] / 100) +
                                              rnd2((c.dailyAverage - e1) * wd * s.dailyRates[1] / 100),
                   0, 0, 0};
        return c;
    };
    charge.futures = charges(t.futures, t.interestRateFutures, slabs.interestRateFutures, slabs.futures);
    charge.options = charges(t.options, 0, 0, slabs.options);
    double byTurnover = 0;
    for (const InstrumentCharges* c : {&charge.futures, &charge.options})
        byTurnover += c->flat + c->daily[0] + c->period;
    const double final = std::max(slabs.fixed == 0 ? byTurnover : slabs.fixed, slabs.minimum);
    charge.total =
        rnd2((slabs.maximum == 0 ? final : std::min(slabs.maximum, final)) + t.delivery * slabs.delivery / 100);
    return charge;
}

}  // namespace velto::billing::clearing
