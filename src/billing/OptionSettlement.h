#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace velto::billing {

// An expiry whose positions cannot be settled: a symbol without its expiry
// closing price, or with two.
class SettlementError : public std::runtime_error {
public:
    explicit SettlementError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The worth of an option at expiry per unit, against the symbol's closing
// price: a call ("CE") close less strike, any other type strike less close,
// never below 0. Not rounded.
double intrinsicValue(const QString& optionType, double strike, double close);

// The trades an option bill run generates, after it has cancelled the
// day's earlier ones: on an expiry day the exercise ("EX") and assignment
// ("AS") trades that close every open option position expiring on it at
// its intrinsic value, their brokerage when asked; on every run the lots
// and reference rates of the day's trades.
struct OptionSettlement {
    QDate tradeDate;
    QString exchange;
    QString client;  // empty: every client
    bool brokerageOnExpiry = false;
    // Told the run's step number and caption: 11 when the settlement
    // begins, 12 when it writes trades.
    std::function<void(int lineNo, const QString& caption)> progress;

    inline static const QString kTwoPrices = QStringLiteral("Duplicate Closing Rates Found For:");

    // Before the run's transaction: the brokerage's work tables.
    static void prepare(Session& s);

    // The bill type's generated trades and their brokerage, then the lots
    // and reference rates; answers the trades generated. Throws
    // SettlementError before writing when an open position's symbol has no
    // expiry closing price or two.
    int run(Session& s, BillType type) const;

    // The EX and AS trades of the day's expiring positions in one
    // statement, serials drawn in it; answers the trades written.
    int settle(Session& s) const;

    // The symbols of the open positions expiring on the day (every client,
    // all trade dates) without an expiry closing price, and with two.
    QStringList symbolsWithoutPrice(Session& s) const;
    QStringList symbolsWithTwoPrices(Session& s) const;
};

}  // namespace velto::billing
