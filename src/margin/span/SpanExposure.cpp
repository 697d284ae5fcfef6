#include "SpanEngine.h"

#include "common/Rounding.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace velto::margin::span {

namespace {

// The interest-rate contracts whose calendar offsets are charged at 0.01
// over 100, whatever their percentage says.
bool isInterestRateSymbol(const QString& symbol) {
    return symbol == QLatin1String("10YGS7") || symbol == QLatin1String("91DTB") ||
           symbol == QLatin1String("840GS2024");
}

int signOf(qint64 q) { return (q > 0) - (q < 0); }

// A whole quantity of units, halves to the even unit as the program always
// converted them; 64 bits, since a day's notional units pass 2^31.
qint64 wholeUnits(double units) { return qint64(roundDecimal(units, 0, RoundingRule::HalfEven)); }

// The matching looks no further than five expiries ahead and never past the
// seventh; the nearest one meets at most the sixth.
constexpr int kLastMatched = 6;
constexpr int kReach = 5;

}  // namespace

double SpanEngine::unitsOf(const Position& p, const QString& symbol) const {
    return p.quantity * (policy_.multiplierCounts ? p.multiplier : 1) *
           (isYenPair(symbol) ? policy_.yenQuantityFactor : 1);
}

double SpanEngine::exposure(const SymbolBook& book) const {
    const double pF = book.percent.futures;
    const double pO = policy_.optionPercentOfItsOwn ? book.percent.options : pF;

    // Net futures units per expiry, nearest first, of the expiries whose net
    // quantity is not nought.
    std::map<QDate, std::pair<double, double>> perExpiry;  // quantity, units
    for (const Position& p : book.positions)
        if (p.isFutures()) {
            auto& [quantity, units] = perExpiry[p.expiry];
            quantity += p.quantity;
            units += unitsOf(p, book.symbol);
        }
    std::vector<std::pair<QDate, qint64>> q;
    for (const auto& [expiry, sums] : perExpiry)
        if (sums.first != 0)
            q.emplace_back(expiry, wholeUnits(sums.second));

    double futures = 0;
    const bool onMcx = exchange_ == QLatin1String("MCX");
    const bool interestRate = policy_.interestRateSymbols && isInterestRateSymbol(book.symbol);
    const double offsetRate = onMcx || !interestRate ? pF : 0.01;
    const double offsetDivisor = onMcx ? 250 : interestRate ? 100 : 300;
    // With a near expiry the nearest position takes no part in the offsets;
    // it is charged whole below.
    const int start = near_.isValid() ? 1 : 0;
    const int n = int(q.size());
    for (int j = start; j <= kLastMatched - 1 && j < n; ++j)
        for (int k = j + 1; k <= kLastMatched && k <= j + kReach && k < n; ++k) {
            qint64& a = q[j].second;
            qint64& b = q[k].second;
            if (signOf(a) == signOf(b))
                continue;
            const qint64 offset = std::min(std::llabs(a), std::llabs(b));
            if (offset == 0)
                continue;
            if (std::llabs(a) < std::llabs(b)) {
                a = 0;
                b -= signOf(b) * offset;
            } else {
                b = 0;
                a -= signOf(a) * offset;
            }
            futures += double(offset) * offsetRate * risk_.futuresPrice(book.symbol, q[k].first, policy_.priceMatch) /
                       offsetDivisor;
        }
    // Whatever is left of every expiry is charged outright: currency futures
    // run to twelve monthly expiries and more, and a position past the
    // matching window is a position all the same.
    for (const auto& [expiry, units] : q)
        if (units != 0)
            futures +=
                double(std::llabs(units)) * pF * risk_.futuresPrice(book.symbol, expiry, policy_.priceMatch) / 100;

    // Sold option series, summed per expiry; never offset across expiries.
    std::map<std::tuple<QDate, QString, double>, std::pair<double, double>> series;
    for (const Position& p : book.positions)
        if (p.isOption()) {
            auto& [quantity, units] = series[{p.expiry, p.optionType, p.strike}];
            quantity += p.quantity;
            units += unitsOf(p, book.symbol);
        }
    std::map<QDate, double> shortPerExpiry;
    for (const auto& [key, sums] : series)
        if (sums.first < 0)
            shortPerExpiry[std::get<0>(key)] += sums.second;
    qint64 shortUnits = 0;
    for (const auto& [expiry, units] : shortPerExpiry)
        shortUnits += std::llabs(wholeUnits(units));
    const double options = double(shortUnits) * pO * risk_.underlyingPrice(book.symbol) / 100;

    return policy_.exposureRoundedPerSymbol ? roundDecimal(futures + options, 2, RoundingRule::HalfEven)
                                            : futures + options;
}

}  // namespace velto::margin::span
