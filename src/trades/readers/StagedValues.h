#pragma once

#include "StagedTrade.h"
#include "platform/files/Files.h"

namespace velto::trades {

// What every reader makes of the values it stages alike.

// A trade or order number: its digits without blanks, or nothing; the
// trade book holds them as numbers, so anything else fails the line.
files::Parsed<QString> tradeNumberText(const QString& text);

// The columns every staged trade carries alike: book "RL", market "01",
// "OPEN", brokerage flag "NN" and 0 brokerage, and the run's exchange.
void setStagedConstants(StagedTrade& trade, const QString& exchange);

}  // namespace velto::trades
