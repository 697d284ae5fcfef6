/*
 * Narrows ceilDecimal's result to 32 bits; the range is tested before the cast, because casting an
 * out-of-range double is undefined.
 */
#include "Rounding.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace velto {

qint32 GetCeil(double x) {
    const double ceiling = ceilDecimal(x);
    if (!std::isfinite(ceiling) || ceiling > std::numeric_limits<qint32>::max() ||
        ceiling < std::numeric_limits<qint32>::min())
        throw std::overflow_error("a whole number past the 32-bit range");
    return static_cast<qint32>(ceiling);
}

}  // namespace velto
