#include "SpanEngine.h"

#include "common/Rounding.h"
#include "platform/files/Files.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace velto::margin::span {

namespace {

// The first letter of an option type; futures and empty types read as
// "F" on both sides, so they meet the rows whose call or put is empty.
QString callPutOf(const QString& optionType) {
    const QString letter = optionType.trimmed().left(1).toUpper();
    return letter == QLatin1String("F") ? QString() : letter;
}

// A position's expiry finds its rows by the day, else by the month: a
// what-if row names the month it means, and a row of the exact day wins, so
// that the weekly series of one month never count a position twice.
constexpr ExpiryMatch kExpiry = ExpiryMatch::Month;

// A risk row's array or price line, per contract: lots summed per row.
using SeriesKey = std::tuple<QDate, double, QString>;

struct ScenarioSums {
    std::array<double, 16> sums{};
    double som = 0;
};

}  // namespace

SpanEngine::SpanEngine(const RiskParameters& risk, SpanPolicy policy, QString exchange, QDate nearExpiry)
    : risk_(risk), policy_(policy), exchange_(std::move(exchange)), near_(nearExpiry) {}

SpanResult SpanEngine::margin(const SymbolBook& book) const {
    SpanResult r;
    const ScanRisk groups = scan(book);
    r.scan = groups.nearGroup.worst + groups.farGroup.worst;
    r.shortOptionMinimum = groups.nearGroup.shortOptionMinimum + groups.farGroup.shortOptionMinimum;
    r.spreadCharge = spreadCharge(book);
    // As the clearing corporation computes it: the short-option minimum is a
    // floor under the scan risk with the spread charge, not a stand-in for
    // the scan alone. Older versions took the larger of scan and minimum and
    // then dropped the spread charge where the minimum won, which asked
    // less of a covered calendar spread than the clearing corporation does.
    // The spread charge is the far group's: the near expiry is kept out of it.
    const double far = groups.farGroup.worst + r.spreadCharge;
    r.SOMFlag = groups.farGroup.shortOptionMinimum > far;
    r.risk = std::max(groups.nearGroup.worst, groups.nearGroup.shortOptionMinimum) +
             std::max(far, groups.farGroup.shortOptionMinimum);
    r.NOV = netOptionValue(book);
    r.span = r.risk - r.NOV;
    r.exposure = exposure(book);
    return r;
}

const RiskRow* SpanEngine::riskArrayOf(const QString& symbol, const Position& p) const {
    if (p.isFutures())
        return risk_.futuresArray(symbol, p.expiry, kExpiry);
    if (p.isOption())
        return risk_.optionSeries(symbol, p.expiry, p.strike, callPutOf(p.optionType), kExpiry, SeriesRows::AnyMarker);
    return nullptr;
}

std::vector<Position> SpanEngine::unvalued(const SymbolBook& book) const {
    std::map<std::tuple<QString, QDate, double, QString>, Position> contracts;
    for (const Position& p : book.positions) {
        const auto [at, added] = contracts.try_emplace({p.instrumentType, p.expiry, p.strike, p.optionType}, p);
        if (!added)
            at->second.quantity += p.quantity;
    }
    std::vector<Position> out;
    for (const auto& [key, p] : contracts)
        if (p.quantity != 0 && !riskArrayOf(book.symbol, p))
            out.push_back(p);
    return out;
}

ScanRisk SpanEngine::scan(const SymbolBook& book) const {
    const double lot = book.lots.scan;
    std::map<int, ScenarioSums> groups;
    const auto groupOf = [&](const QDate& expiry) { return near_.isValid() && expiry == near_ ? 1 : 2; };

    std::map<std::pair<QDate, const RiskRow*>, double> futures;
    std::map<std::pair<SeriesKey, const RiskRow*>, double> options;
    std::map<std::tuple<QDate, double, QString>, double> shortSeries;
    for (const Position& p : book.positions) {
        const RiskRow* row = riskArrayOf(book.symbol, p);
        if (p.isFutures()) {
            if (row)
                futures[{p.expiry, row}] += p.quantity;
        } else if (p.isOption()) {
            if (row)
                options[{{p.expiry, p.strike, callPutOf(p.optionType)}, row}] += p.quantity;
            shortSeries[{p.expiry, p.strike, p.optionType}] += p.quantity;
        }
    }
    const auto addArray = [&](const QDate& expiry, const RiskRow* row, double quantity) {
        if (quantity == 0)
            return;
        ScenarioSums& g = groups[groupOf(expiry)];
        for (int n = 0; n < 16; ++n)
            g.sums[n] += quantity / lot * row->scenarios[n];
    };
    for (const auto& [key, quantity] : futures)
        addArray(key.first, key.second, quantity);
    for (const auto& [key, quantity] : options)
        addArray(std::get<0>(key.first), key.second, quantity);
    if (book.inClientMaster) {
        const std::vector<double> minimums = risk_.shortOptionMinimums(book.symbol);
        for (const auto& [key, quantity] : shortSeries) {
            if (quantity >= 0)
                continue;
            for (double minimum : minimums)
                groups[groupOf(std::get<0>(key))].som += quantity / lot * minimum;
        }
    }

    ScanRisk risk;
    for (const auto& [group, g] : groups) {
        double worst = g.sums[0];
        for (int n = 1; n < 16; ++n)
            if (g.sums[n] > worst)
                worst = g.sums[n];
        // A group that gains in every scenario bears no scan risk.
        ScanGroup& into = group == 1 ? risk.nearGroup : risk.farGroup;
        into.worst = std::max(worst, 0.0);
        into.shortOptionMinimum = std::abs(g.som);
    }
    return risk;
}

double SpanEngine::netOptionValue(const SymbolBook& book) const {
    const bool inLots = exchange_ == QLatin1String("USE");
    const double lot = book.lots.other;
    std::map<const RiskRow*, double> series;
    for (const Position& p : book.positions) {
        // A position without an option type is valued against no row.
        if (!p.isOption() || p.optionType.trimmed().isEmpty())
            continue;
        if (const RiskRow* row = risk_.optionSeries(book.symbol, p.expiry, p.strike, callPutOf(p.optionType), kExpiry,
                                                    SeriesRows::AnyMarker))
            series[row] += p.quantity;
    }
    double value = 0;
    for (const auto& [row, quantity] : series)
        value += (inLots ? quantity / lot : quantity) * row->price;
    return value;
}

double SpanEngine::spreadCharge(const SymbolBook& book) const {
    std::set<QDate> expiries;
    for (const Position& p : book.positions)
        if (!(near_.isValid() && p.expiry == near_))
            expiries.insert(p.expiry);
    if (expiries.size() <= 1)
        return 0;
    const double rate = risk_.spreadRate(book.symbol);
    if (rate == 0)
        return 0;
    const double lot = book.lots.other;
    std::map<std::pair<QDate, const RiskRow*>, double> legs;
    for (const Position& p : book.positions) {
        if (near_.isValid() && p.expiry == near_)
            continue;
        const QString cp = callPutOf(p.optionType);
        const RiskRow* row = nullptr;
        if (p.isFutures()) {
            row = risk_.futuresArray(book.symbol, p.expiry, ExpiryMatch::Day);
            if (row && (row->strike != p.strike || row->callPut != cp))
                row = nullptr;
        } else if (p.isOption()) {
            row = risk_.optionSeries(book.symbol, p.expiry, p.strike, cp, kExpiry, SeriesRows::Arrays);
        }
        if (row)
            legs[{p.expiry, row}] += p.quantity;
    }
    std::map<QDate, double> netPerExpiry;
    for (const auto& [key, quantity] : legs) {
        if (quantity == 0)
            continue;
        const RiskRow* row = key.second;
        const double lots = quantity / lot;
        netPerExpiry[key.first] += row->indexType == QLatin1String("OPT") ? lots * row->delta : lots;
    }
    double shortSide = 0, longSide = 0;
    for (const auto& [expiry, net] : netPerExpiry) {
        if (net < 0)
            shortSide += -net;
        else if (net > 0)
            longSide += net;
    }
    return roundDecimal(std::min(shortSide, longSide) * rate, 0, RoundingRule::HalfAwayFromZero);
}

bool bearsRisk(const std::vector<Position>& positions) {
    return std::any_of(positions.begin(), positions.end(),
                       [](const Position& p) { return p.isFutures() || (p.isOption() && p.quantity < 0); });
}

QString unvaluedText(const QString& exchange, const std::vector<Unvalued>& positions) {
    constexpr size_t kNamed = 10;
    QStringList lines;
    for (size_t i = 0; i < positions.size() && i < kNamed; ++i) {
        const Position& p = positions[i].position;
        QStringList words{positions[i].holder, p.instrumentType, positions[i].symbol,
                          p.expiry.isValid() ? files::writeDdMmYyyy(p.expiry) : QStringLiteral("an unknown day")};
        if (p.isOption())
            words << QString::number(p.strike, 'f', 2) << p.optionType;
        lines << words.join(QLatin1Char(' ')).trimmed();
    }
    if (positions.size() > kNamed)
        lines << QStringLiteral("and %1 more").arg(positions.size() - kNamed);
    return QStringLiteral(
               "The risk parameters of %1 hold no risk array for these positions; import the exchange's "
               "whole risk parameter file and calculate again:\n%2")
        .arg(exchange, lines.join(QLatin1Char('\n')));
}

}  // namespace velto::margin::span
