#pragma once

#include "common/Session.h"
#include "schema/Step.h"

namespace velto::clients {

// The unique key of one settings row per client and exchange (kSettingsKey,
// on CUPARTYMST_FIXES's PARTY_CD and EXCHANGE). Older data holds some
// accounts' settings twice; while any does, the key waits for the user to
// merge them in the client master, where nothing is removed without his
// word. With `listed` ("Start Updation") the run's report names each twin
// pair and the columns its rows differ in; the start-up waits quietly.
schema::Step settingsKey(bool listed);

// What the client master asks before it merges a client's twin rows of an
// exchange, naming the columns they differ in; empty when he holds one row
// or none there.
QString twinSettingsQuestion(const Session& s, const QString& client, const QString& exchange);

// Merges the client's twin rows of the exchange into the one row his
// figures read (mergeTwinSettings), in a transaction of its own, then makes
// the key once no account holds twins any more. Before a transaction opens.
void mergeClientSettings(Session& s, const QString& client, const QString& exchange);

}  // namespace velto::clients
