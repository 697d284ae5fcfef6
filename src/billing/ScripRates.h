#pragma once

#include "BillType.h"
#include "WorkTables.h"

namespace velto::billing {

struct BillSetup;

// The rates the contract-wise detail charges each client at, resolved here
// level by level and kept in a session work table, one row per client and
// executing exchange, so that one statement prices every contract row.
// For each charge: the rate of the bill type (the turnover tax's also for
// interest-rate futures, at the executing exchange's rows), the weights of
// the price, strike, strike-plus-premium and own-trades turnovers its base
// takes, and OFF = 1 where the client is spared it, it is not due on an
// exercise bill, or (for the firms that do so) TAX3 of trades done on BSE.
// Doubles, as the trade groups' amounts they multiply.
inline constexpr WorkTable kScripRates{"CURBILL_SCRIP_RATE",
                                       "(CODE VARCHAR2(10), EXCH VARCHAR2(20), NSETAX_IR FLOAT, "
                                       "STAMP_RATE FLOAT, STAMP_WP FLOAT, STAMP_WS FLOAT, STAMP_WSP FLOAT, "
                                       "STAMP_WOWN FLOAT, STAMP_OFF FLOAT, STAMP_FIX FLOAT, "
                                       "NSETAX_RATE FLOAT, NSETAX_WP FLOAT, NSETAX_WS FLOAT, NSETAX_WSP FLOAT, "
                                       "NSETAX_WOWN FLOAT, NSETAX_OFF FLOAT, NSETAX_FIX FLOAT, "
                                       "TAX1_RATE FLOAT, TAX1_WP FLOAT, TAX1_WS FLOAT, TAX1_WSP FLOAT, TAX1_WOWN "
                                       "FLOAT, TAX1_OFF FLOAT, TAX1_FIX FLOAT, "
                                       "TAX2_RATE FLOAT, TAX2_WP FLOAT, TAX2_WS FLOAT, TAX2_WSP FLOAT, TAX2_WOWN "
                                       "FLOAT, TAX2_OFF FLOAT, TAX2_FIX FLOAT, "
                                       "TAX3_RATE FLOAT, TAX3_WP FLOAT, TAX3_WS FLOAT, TAX3_WSP FLOAT, TAX3_WOWN "
                                       "FLOAT, TAX3_OFF FLOAT, TAX3_FIX FLOAT, "
                                       "TAX4_RATE FLOAT, TAX4_WP FLOAT, TAX4_WS FLOAT, TAX4_WSP FLOAT, TAX4_WOWN "
                                       "FLOAT, TAX4_OFF FLOAT, TAX4_FIX FLOAT)",
                                       "CODE, EXCH"};

// Makes the table when the session lacks it; before any transaction.
void prepareScripRates(Session& s);

// Replaces its rows with those of the clients (in the client master) of
// the bill's trade groups, filled before, in two statements and one bulk
// write.
void fillScripRates(Session& s, const BillSetup& setup, BillType type);

}  // namespace velto::billing
