#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <optional>
#include <vector>

namespace velto::margin::span {

// The margin of one lot of a futures contract of an exchange: its risk
// array's worst scenario and the exposure at the symbol's percentage, with
// the same figures as percentages of the lot's value and per unit.
struct LotMargin {
    QString symbol;
    QDate expiry;
    double lotSize = 0;
    double price = 0;
    double span = 0;
    std::optional<double> spanPercent;  // empty for a lot size or price of nought
    std::optional<double> exposure;     // empty without a percentage
    std::optional<double> exposurePercent;
    std::optional<double> totalPercent;
    std::optional<double> total;
    std::optional<double> perUnit;  // empty for a lot size of nought
};

// Every futures contract of `exchange` (of `symbol` alone when given) whose
// symbol has a futures exposure row with a lot size and whose month has a
// price, in symbol order: the risk arrays of a month summed scenario by
// scenario over its contracts and price rows, as the list always did.
std::vector<LotMargin> lotMargins(const Session& s, const QString& exchange, const QString& symbol);

// The older list of one expiry ("SPAN_PER_old"): each instrument's risk
// arrays of that very expiry, summed scenario by scenario, each scenario a
// lot's (times the lot size), priced at the symbol's underlying price (its
// "OPT" row without expiry and with a price); every exposure row counts, no
// contract and no multiplier. Only `exchange`'s arrays: older versions added
// up every exchange's, doubling a symbol traded on two.
std::vector<LotMargin> expiryLotMargins(const Session& s, const QString& exchange, const QDate& expiry);

// The first `count` expiries of `exchange`'s risk parameters, in order.
QList<QDate> firstRiskExpiries(const Session& s, const QString& exchange, int count = 3);

// The symbols of the risk-parameter table, every exchange's, sorted.
QStringList riskSymbols(const Session& s);

inline constexpr const char* kLotMarginLayout = "SpanMrg";
// "SymbolWise Margin Report" on the rows of lotMargins, on the last
// installed dot-matrix printer with its stationery.
std::shared_ptr<report::Report> lotMarginReport(const Session& s, const QString& exchange, const QString& symbol,
                                                const std::vector<report::PrinterInfo>& installed);

}  // namespace velto::margin::span
