/*
 * Checks the clearing charge worked out from turnovers, a row of slab rates and a number of
 * working days. clearingCharge returns a breakdown beside its total, so the first and third tests
 * look at single slabs and the daily average, and the others at the total alone. commodityCharge
 * takes the same SlabRow but reads two daily slabs and adds interest-rate futures and delivery. No
 * test shares state with another; dailySlabs() builds a fresh row for each call.
 */
#include "billing/clearing/SlabCharge.h"

#include <gtest/gtest.h>

using namespace velto::billing::clearing;

namespace {

// Futures daily slabs to 1,000,000, 5,000,000 and 10,000,000 a day.
SlabRow dailySlabs() {
    SlabRow r;
    r.futures.dailyEnds = {1'000'000, 5'000'000, 10'000'000};
    // Rates are per cents, one more than there are ends: the fourth applies above 10,000,000 a
    // day.
    r.futures.dailyRates = {0.001, 0.0008, 0.0006, 0.0005};
    return r;
}

TEST(SlabChargeTest, DailySlabsOfTwentyWorkingDays) {
    const struct {
        double turnover;
        // For 60,000,000 the average is 3,000,000: slab 1 is 1,000,000 x 20 at 0.001 % = 200, slab
        // 2 is 2,000,000 x 20 at 0.0008 % = 320, and slab 3 is (3,000,000 - 5,000,000) x 20 at
        // 0.0006 % = -240.
        std::array<double, 4> slabs;
        // Negative slabs stay in the breakdown but are left out of the sum: 200 + 320 = 520.
        double total;
    } cases[] = {
        {10'000'000, {100, -80, -540, -950}, 100},  // average 500,000: slabs 2 to 4 negative
        {60'000'000, {200, 320, -240, -700}, 520},
        {140'000'000, {200, 640, 240, -300}, 1080},
        {240'000'000, {200, 640, 600, 200}, 1640},
    };
    for (const auto& c : cases) {
        const ClearingCharge charge = clearingCharge({c.turnover, 0, 0}, dailySlabs(), 20);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(charge.futures.daily[i], c.slabs[i]) << c.turnover << " slab " << i + 1;
        EXPECT_DOUBLE_EQ(charge.futures.flat, 0) << "slabs given: no flat per cent";
        EXPECT_DOUBLE_EQ(charge.total, c.total) << c.turnover;
    }
}

TEST(SlabChargeTest, FlatPeriodAndBounds) {
    SlabRow flat;
    flat.futures.flat = 0.002;
    SlabRow period;
    period.futures.periodEnd = 50'000'000;
    // 80,000,000 splits at the period's end without any averaging: 50,000,000 at 0.001 % = 500,
    // the other 30,000,000 at 0.0005 % = 150.
    period.futures.periodRates = {0.001, 0.0005};
    SlabRow options;
    options.options.flat = 0.01;
    options.futures.flat = 0.002;
    options.options.dailyEnds[0] = 1;  // a slab end: the options' flat per cent no longer applies
    const auto bounded = [](double fixed, double minimum, double maximum) {
        SlabRow r = dailySlabs();
        r.fixed = fixed;
        r.minimum = minimum;
        r.maximum = maximum;
        return r;
    };
    // The limits come last: a fixed 1000 replaces the slabs' 520 and is then cut to the maximum of
    // 300, and a minimum is charged even on no turnover.
    const struct {
        const char* name;
        Turnovers turnovers;
        std::optional<SlabRow> slabs;
        double total;
    } cases[] = {
        {"flat per cent", {1'234'567.89, 0, 0}, flat, 24.69},
        {"period slabs", {80'000'000, 0, 0}, period, 650},
        {"fixed replaces", {10'000'000, 0, 0}, bounded(1000, 0, 0), 1000},
        {"minimum lifts", {10'000'000, 0, 0}, bounded(0, 250, 0), 250},
        {"maximum cuts", {60'000'000, 0, 0}, bounded(0, 0, 300), 300},
        {"maximum 0 cuts nothing", {60'000'000, 0, 0}, bounded(0, 0, 0), 520},
        {"fixed within the maximum", {60'000'000, 0, 0}, bounded(1000, 0, 300), 300},
        {"flat only without slab ends", {1'000'000, 1'000'000, 0}, options, 20},
        {"no slab row", {60'000'000, 5'000, 0}, std::nullopt, 0},
        {"nothing traded", {0, 0, 0}, bounded(0, 250, 0), 250},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(clearingCharge(c.turnovers, c.slabs, 20).total, c.total) << c.name;
}

TEST(SlabChargeTest, DailySlabsAboveTheFirstWorkOnTheRoundedAverage) {
    SlabRow r;
    r.futures.dailyEnds = {100, 1'000'000, 1'000'000};
    r.futures.dailyRates = {0, 100, 0, 0};
    // 1000.01 over 3 days averages 333.336..., 333.34 once rounded: slab 2
    // charges (333.34 - 100) x 3 at 100 % = 700.02, where the turnover
    // itself would give 700.01.
    const ClearingCharge charge = clearingCharge({1000.01, 0, 0}, r, 3);
    EXPECT_DOUBLE_EQ(charge.futures.dailyAverage, 333.34);
    EXPECT_DOUBLE_EQ(charge.futures.daily[1], 700.02);
}

TEST(SlabChargeTest, TheCommodityBackOfficesTwoDailySlabs) {
    SlabRow daily;
    daily.futures.dailyEnds[0] = 1'000'000;
    daily.futures.dailyRates = {0.001, 0.0008, 0.5, 0.5};  // slabs 3 and 4 play no part
    SlabRow flat;
    flat.futures.flat = 0.002;
    // Interest-rate turnover is part of the futures turnover: 200,000 at 0.01 % = 20, and the
    // remaining 800,000 at 0.002 % = 16, 36 in all.
    flat.interestRateFutures = 0.01;
    flat.maximum = 30;
    // The maximum cuts 36 to 30 first; delivery of 100,000 at 0.1 % = 100 is added on top, giving
    // 130.
    flat.delivery = 0.1;
    const struct {
        const char* name;
        Turnovers turnovers;
        SlabRow slabs;
        double total;
    } cases[] = {
        {"within the first slab", {10'000'000, 0, 0, 0}, daily, 100},
        {"above it, on the rounded average", {60'000'000, 0, 0, 0}, daily, 520},
        {"interest-rate futures at their own per cent",
         {1'000'000, 0, 200'000, 0},
         [&] {
             SlabRow r = flat;
             r.maximum = 0;
             return r;
         }(),
         36},
        {"delivery after the maximum", {1'000'000, 0, 200'000, 100'000}, flat, 130},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(commodityCharge(c.turnovers, c.slabs, 20).total, c.total) << c.name;
}

}  // namespace
