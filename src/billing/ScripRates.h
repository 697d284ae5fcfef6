#pragma once

#include "BillType.h"
#include "WorkTables.h"

namespace velto::billing {

struct BillSetup;

// The rates the contract-wise detail charges each client at, resolved here
// by the bill's own reading of the rate rows and its own bases, and kept in
// a session work table, one row per client and executing exchange, so that
// one statement prices every contract row as the bill prices the client.
// For each charge: its rates by kind of trade (R0 the ordinary trades', RI
// interest-rate futures', RP passive trades', RPI passive interest-rate
// futures'), the weights of the price, strike, strike-plus-premium and
// not-closed-out turnovers its base takes (WP, WS, WSP, WO), Q = 1 where
// it leaves out the trades at a price of 0, X = 1 where it leaves out the
// symbols the turnover tax spares, and FIX = 1 where it is an amount a
// trade. A charge the client is spared, the bill does not bear or (for the
// firms that do so) TAX3 of trades done on BSE has rates 0. Doubles, as
// the trade groups' amounts they multiply.
inline constexpr WorkTable kScripRates{
    "CURBILL_SCRIP_RATE",
    "(CODE VARCHAR2(10), EXCH VARCHAR2(20), "
    "STAMP_R0 FLOAT, STAMP_RI FLOAT, STAMP_RP FLOAT, STAMP_RPI FLOAT, STAMP_WP FLOAT, STAMP_WS FLOAT, "
    "STAMP_WSP FLOAT, STAMP_WO FLOAT, STAMP_Q INTEGER, STAMP_X INTEGER, STAMP_FIX INTEGER, "
    "NSETAX_R0 FLOAT, NSETAX_RI FLOAT, NSETAX_RP FLOAT, NSETAX_RPI FLOAT, NSETAX_WP FLOAT, NSETAX_WS FLOAT, "
    "NSETAX_WSP FLOAT, NSETAX_WO FLOAT, NSETAX_Q INTEGER, NSETAX_X INTEGER, NSETAX_FIX INTEGER, "
    "TAX1_R0 FLOAT, TAX1_RI FLOAT, TAX1_RP FLOAT, TAX1_RPI FLOAT, TAX1_WP FLOAT, TAX1_WS FLOAT, "
    "TAX1_WSP FLOAT, TAX1_WO FLOAT, TAX1_Q INTEGER, TAX1_X INTEGER, TAX1_FIX INTEGER, "
    "TAX2_R0 FLOAT, TAX2_RI FLOAT, TAX2_RP FLOAT, TAX2_RPI FLOAT, TAX2_WP FLOAT, TAX2_WS FLOAT, "
    "TAX2_WSP FLOAT, TAX2_WO FLOAT, TAX2_Q INTEGER, TAX2_X INTEGER, TAX2_FIX INTEGER, "
    "TAX3_R0 FLOAT, TAX3_RI FLOAT, TAX3_RP FLOAT, TAX3_RPI FLOAT, TAX3_WP FLOAT, TAX3_WS FLOAT, "
    "TAX3_WSP FLOAT, TAX3_WO FLOAT, TAX3_Q INTEGER, TAX3_X INTEGER, TAX3_FIX INTEGER, "
    "TAX4_R0 FLOAT, TAX4_RI FLOAT, TAX4_RP FLOAT, TAX4_RPI FLOAT, TAX4_WP FLOAT, TAX4_WS FLOAT, "
    "TAX4_WSP FLOAT, TAX4_WO FLOAT, TAX4_Q INTEGER, TAX4_X INTEGER, TAX4_FIX INTEGER)",
    "CODE, EXCH"};

// Makes the table when the session lacks it; before any transaction.
void prepareScripRates(Session& s);

// Replaces its rows with those of the clients (in the client master) of
// the bill's trade groups, filled before, in two statements and one bulk
// write.
void fillScripRates(Session& s, const BillSetup& setup, BillType type);

}  // namespace velto::billing
