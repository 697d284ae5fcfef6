#pragma once

#include "TradeImportProcedure.h"
#include "trades/StagedTradeValidator.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// What an import does with "Calculate Brokerage" ticked: nothing beyond the
// caption, the waiting clients counted into the "Imported" box (the front
// ends' files and the live feeds), or the known clients' trades priced (the
// exchange's own files).
enum class ClientStep { None, Count, Price };

// The distinct pairs of client and strike-premium switch (the client's, else
// the parameter row's, else "N") of the scope's rows that have a known client.
qint64 countWaitingClients(const Session& s, const TradeScope& scope);

// Prices the scope's rows of known clients through the import brokerage
// hook, in one call; nothing while no hook is attached.
void priceWaitingClients(ImportContext& context, const TradeScope& scope);

// With "Calculate Brokerage" ticked, a reader that prices (ClientStep::Price)
// has the validator price the staged trades just before they move into the
// trade book (or stay staged, as TRFMAIN asks): a transfer marks them taken,
// and a pricing after it would find none.
void priceBeforeTransfer(ImportContext& context, ClientStep step, StagedTradeValidator& validator);

// With "Calculate Brokerage" ticked, once validation is done, a reader that
// does not price shows the caption; one that counts replaces the "Imported"
// box's figure by the number of waiting clients once there is one.
void calculateBrokerage(ImportContext& context, ClientStep step, const TradeScope& scope, qint64 rejected);

}  // namespace velto::trades
