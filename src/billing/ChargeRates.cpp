/*
 * Picks one client's rates, basis and maximum for a charge out of the day's RateBook. Stamp duty
 * is put together value by value, so its rate, basis and maximum may come from different rows; the
 * other charges take their rates and basis from a single row and fall back only between its
 * columns.
 */
#include "ChargeRates.h"

namespace velto::billing {

namespace {

// TAX3 alone of the charges read whole also has rows by state and branch.
const RateLevels kTax3Levels = kAllLevels;

std::optional<double> orZero(const std::optional<double>& v) { return v ? v : std::optional<double>(0); }

}  // namespace

QString chargeTaxType(DayCharge c) {
    // Indexed by the enum's value, so the texts must stay in the order of DayCharge's enumerators.
    static const char* const kTypes[] = {"STAMP", "TRXNTAX", "TAX1", "TAX2", "TAX3", "TAX4"};
    return QLatin1String(kTypes[int(c)]);
}

DayChargeRate chargeRate(const RateBook& book, const QString& exchange, DayCharge c, const ClientPlace& place,
                         BillType type) {
    const QString taxType = chargeTaxType(c);
    const bool options = isOptionBill(type);
    DayChargeRate r;
    if (c == DayCharge::Stamp) {
        r.rate = options ? book.nearest(exchange, taxType, place, kAllLevels, &RateRow::optionRate)
                         : book.nearest(exchange, taxType, place, kAllLevels, &RateRow::futuresRate);
        r.interestRate = r.rate;
        const QString basis = book.nearestText(exchange, taxType, place, kAllLevels, &RateRow::spFlag);
        if (!basis.isEmpty())
            r.basis = basis;
        r.maximum = book.nearest(exchange, taxType, place, kAllLevels, &RateRow::maxTax).value_or(0);
        return r;
    }
    const RateRow* row = book.firstRow(exchange, taxType, place,
                                       c == DayCharge::Tax3 ? kTax3Levels : kClientThenDefault, c == DayCharge::Tax4);
    // The maximum is looked up by itself, ahead of the exit for a missing row, and may come from
    // another level than the rate.
    if (c == DayCharge::Tax3)
        r.maximum = book.nearest(exchange, taxType, place, kTax3Levels, &RateRow::maxTax).value_or(0);
    if (!row)
        return r;
    r.rate = orZero(options ? row->optionRate() : row->futuresRate());
    const bool ownInterestRate = c == DayCharge::TurnTax || c == DayCharge::Tax2 || c == DayCharge::Tax3;
    // With FUTINT empty and TAXPER 0.002 the rate is 0.002; with both empty it is 0.
    r.interestRate = ownInterestRate ? orZero(row->futInt ? row->futInt : row->taxPer) : r.rate;
    if (c == DayCharge::TurnTax)
        r.passiveRate = orZero(options ? row->optPassiveTax : row->passiveTax);
    if (!row->spFlag.isEmpty())
        r.basis = row->spFlag;
    return r;
}

}  // namespace velto::billing
