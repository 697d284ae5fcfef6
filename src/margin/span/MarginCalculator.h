#pragma once

#include "SpanEngine.h"
#include "common/Session.h"

#include <QDate>
#include <vector>

namespace velto::margin::span {

// One what-if position of the calculator's grid, as typed.
struct WhatIfRow {
    QString insType;     // "FUTURE" or "OPTION"
    QString instrument;  // the symbol
    QDate expiry;
    double strike = 0;
    QString optionType;  // "CAL", "PUT", or "FUT" on futures
    qint64 netPos = 0;   // units, bought positive
};

struct CalculatorTotals {
    double span = 0;      // over the instruments, not floored
    double exposure = 0;  // to the paisa, halves to even
    // The rows, netted per contract, that no risk array of the exchange's
    // file values: the totals take them as no risk, so they are no totals.
    std::vector<Unvalued> unvalued;
    // What the window tells of them; empty when every row is valued.
    QString unvaluedText(const QString& exchange) const;
};

// The margin calculator: the window's rows replace those of its key in
// MARGINCAL in one transaction, and the SPAN and exposure margin are worked
// out from the rows written, instrument by instrument, on the exchange's
// risk parameters under the calculator's rules.
class MarginCalculator {
public:
    explicit MarginCalculator(Session& s) : s_(s) {}

    CalculatorTotals calculate(const QString& key, const QString& exchange, const QDate& nonSpreadExpiry,
                               const std::vector<WhatIfRow>& rows);

private:
    Session& s_;
};

}  // namespace velto::margin::span
