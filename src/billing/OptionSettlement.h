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

// The expiry closing prices of the held positions' symbols: those without
// one and those with two or more, each in code order.
struct SettlementPrices {
    QStringList missing;
    QStringList doubled;
};

// Whether a settlement groups the day's positions itself, or reads those
// its run held before.
enum class PositionsState { Hold, Held };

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
    // and reference rates; answers the trades generated. Unless the
    // positions were held, throws SettlementError before writing when an
    // open position's symbol has no expiry closing price or two.
    int run(Session& s, BillType type, PositionsState positions = PositionsState::Hold) const;

    // The EX and AS trades of the day's expiring positions in one
    // statement, serials drawn in it; answers the trades written.
    int settle(Session& s, PositionsState positions = PositionsState::Hold) const;

    // Every client's open positions expiring on the day, over all trade
    // dates, grouped once into the session's work table that the price
    // check and the settlement read. `beforeCancellation`: as the run's
    // cancellation will leave them, without the day's exercise and
    // assignment trades it deletes (the run's client's, or all).
    void holdPositions(Session& s, bool beforeCancellation = false) const;
    // The held positions' symbols against their expiry closing prices, in
    // one statement.
    SettlementPrices heldPrices(Session& s) const;
    // The refusal those prices give, `alsoMissing` (symbols another check
    // found without a price) among the missing; empty when none.
    QString priceRefusal(Session& s, QStringList alsoMissing = {}) const;
};

}  // namespace velto::billing
