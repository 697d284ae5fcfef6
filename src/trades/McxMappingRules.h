#pragma once

#include "MappingRules.h"

namespace velto::trades {

// The client-mapping rules of the MCX-SX trade files, in their order of
// precedence. Unlike the other exchanges' rules, some replace a code an
// earlier rule gave: the MCX-SX readers ran their updates one after another.

// The exchange's own file (line by line and through the loader) and the
// Greek file through the loader.
QList<MappingRule> mcxExchangeRules();
// The single terminal's, ODIN's and TWS's files: an own-account trade is one
// whose client code is its member id.
QList<MappingRule> mcxTerminalRules();
// The Greek front end's file, its terminal rows told apart by PREFIX.
QList<MappingRule> mcxGreekRules();
// The own back-office file: as the terminals', with member 7315's account
// 13527 as an own account too.
QList<MappingRule> mcxBackOfficeRules();

// The commodity exchanges' files: the terminal's client, else the file's
// code by the import basis (which replaces the code or empties it), then for
// the member's own trades the terminal's pro client (empty staying empty),
// else the "Pro Code".
QList<MappingRule> commodityRules(OwnTest own);

}  // namespace velto::trades
