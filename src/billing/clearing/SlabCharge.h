#pragma once

#include <array>
#include <optional>

namespace velto::billing::clearing {

// One instrument's slabs of a client's row in the slab table (null columns
// read as 0): the flat per cent, the ends of daily slabs 1 to 3 and the per
// cents of daily slabs 1 to 4 (the turnover per working day), the end of
// period slab 1 and the per cents of period slabs 1 and 2.
struct InstrumentSlabs {
    double flat = 0;
    std::array<double, 3> dailyEnds{};
    std::array<double, 4> dailyRates{};
    double periodEnd = 0;
    std::array<double, 2> periodRates{};
};

struct SlabRow {
    InstrumentSlabs futures, options;
    double interestRateFutures = 0;              // FUT_IRF
    double minimum = 0, maximum = 0, fixed = 0;  // per period; maximum and fixed 0 for none
    double delivery = 0;                         // DLYCHRG, per cent of the delivery turnover
};

// The turnovers of a client's period.
struct Turnovers {
    double futures = 0, options = 0, interestRateFutures = 0;
    double delivery = 0;  // the commodity back office's physical deliveries
};

// One instrument's partial charges: flat, daily slabs 1 to 4, period slabs.
struct InstrumentCharges {
    double dailyAverage = 0;
    double flat = 0;
    std::array<double, 4> daily{};  // slabs 2 to 4 negative below their lower end
    double period = 0;
};

struct ClearingCharge {
    InstrumentCharges futures, options;
    double total = 0;  // TOT_CHRG, the charge to post
};

// A client's clearing charge of a period of `workingDays` (above 0), every
// partial charge rounded to paise half away from zero as the database did.
// The flat per cent applies only to an instrument without daily and period
// slabs; above slab 1 the daily slabs work on the rounded average times the
// working days; negative slabs count 0; the fixed charge replaces the
// turnover charge, the minimum lifts and the maximum caps the result. A
// client without a slab row owes nothing.
ClearingCharge clearingCharge(const Turnovers& turnovers, const std::optional<SlabRow>& slabs, int workingDays);

// The commodity back office's charge: two daily slabs only (the first to
// its end at its per cent, the rest of the rounded average at the second's),
// interest-rate futures at their own flat per cent, negative parts not
// cleared, and the delivery charge added after the maximum.
ClearingCharge commodityCharge(const Turnovers& turnovers, const SlabRow& slabs, int workingDays);

}  // namespace velto::billing::clearing
