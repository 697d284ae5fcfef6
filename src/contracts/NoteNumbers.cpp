#include "NoteNumbers.h"

#include "common/Rounding.h"

#include <cmath>

namespace velto::contracts {

namespace {

QString fixed(double value, int places) {
    const double rounded = roundDecimal(value, places);
    // -0.00 prints as the pattern's zero.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', places);
}

}  // namespace

QString pointForm(const QVariant& value, int places) {
    if (!value.isValid() || value.isNull())
        return {};
    return format::withoutLeadingZero(fixed(value.toDouble(), places));
}

QString zeroPointForm(double value, int places) { return fixed(value, places); }

double tradeServiceTax(double brokerage, double ratePercent) {
    return roundDecimal(brokerage * ratePercent / 100, 2, RoundingRule::HalfEven);
}

}  // namespace velto::contracts
