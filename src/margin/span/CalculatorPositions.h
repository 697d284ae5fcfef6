#pragma once

#include "MarginCalculator.h"

namespace velto::margin::span {

// Whose open positions the calculator loads: one client on one exchange as
// they stood on `upTo`, of one symbol or, with an empty symbol, of all.
struct PositionsWanted {
    QString client;
    QString exchange;
    QDate upTo;
    QString symbol;
};

// The client's open positions netted per contract, ordered by symbol, as
// rows of the calculator's grid: contracts already expired on the day and
// brought- or carried-forward trades left out, as a day's trade book
// would otherwise count them twice.
std::vector<WhatIfRow> openPositions(const Session& s, const PositionsWanted& wanted);

}  // namespace velto::margin::span
