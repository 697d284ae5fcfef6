#pragma once

#include "common/Session.h"

#include <QDate>
#include <functional>
#include <stdexcept>

namespace velto::billing {

// A futures position that cannot be carried at the day's closing price: the
// contract has no price, or two, for the day.
class CarryForwardError : public std::runtime_error {
public:
    explicit CarryForwardError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The generated trades of a futures bill run: brought forward ("BF") from
// the previous day's carried-forward trades, carried forward ("CF") at the
// day's closing prices, and closed out ("CL") at the symbol's expiry price.
// Each kind is one INSERT ... SELECT with its serials drawn in the
// statement, from the positions grouped once into a work table of the
// session; the run removes the day's earlier generated trades before.
struct CarryForward {
    QDate tradeDate;
    QDate previousDay;  // whose CF trades the daily run brings forward
    QString exchange;
    QString client;  // empty: every client
    // The reference rates are in force (13-03-2018 on): on BSE before it the
    // BF trades keep the rate of the CF trades they copy.
    bool refRateOn = true;
    // Told the run's step number and caption before each kind.
    std::function<void(int lineNo, const QString& caption)> progress;

    // The session's work table of positions; before the transaction.
    static void prepare(Session& s);

    // The daily run's trades: BF, then CF. Throws CarryForwardError naming
    // the first contract of an open position without exactly one price.
    void daily(Session& s) const;
    // The expiry run's CL trades of the contracts expiring on the day; a
    // symbol without an expiry closing price gets none.
    void expiry(Session& s) const;
    // Lots and reference rates of every trade of the day on the exchange,
    // for every client whatever `client` says.
    void derivedColumns(Session& s) const;

    // One step each, for the run's step numbers.
    int broughtForward(Session& s) const;
    int carriedForward(Session& s) const;
    int closedOut(Session& s) const;
};

}  // namespace velto::billing
