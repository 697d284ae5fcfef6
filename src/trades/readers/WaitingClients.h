#pragma once

#include "TradeImportProcedure.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// What an import does with "Calculate Brokerage" ticked, once validation is
// done: nothing beyond the caption, the waiting clients counted into the
// "Imported" box (the front ends' files and the live feeds), or each waiting
// client's trades priced (the exchange's own files).
enum class ClientStep { None, Count, Price };

// The distinct pairs of client and strike-premium switch (the client's, else
// the parameter row's, else "N") of the scope's rows that have a known client.
qint64 countWaitingClients(const Session& s, const TradeScope& scope);

// Prices each known client's rows of the scope through the import brokerage
// hook; nothing while no hook is attached.
void priceWaitingClients(ImportContext& context, const QString& dayTable, const TradeScope& scope);

// The caption "Calculating Brokerage" and the step, when the run asks for
// brokerage; a count replaces the "Imported" box's figure once there is one.
void calculateBrokerage(ImportContext& context, ClientStep step, const QString& dayTable, const TradeScope& scope,
                        qint64 rejected);

}  // namespace velto::trades
