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
inline constexpr WorkTable kScripRates{"CURBILL_SCRIP_RATE",
                                       "(CODE VARCHAR2(10), EXCH VARCHAR2(20), NSETAX_IR NUMBER, "
                                       "STAMP_RATE NUMBER, STAMP_WP NUMBER, STAMP_WS NUMBER, STAMP_WSP NUMBER, "
                                       "STAMP_WOWN NUMBER, STAMP_OFF NUMBER, STAMP_FIX NUMBER, "
                                       "NSETAX_RATE NUMBER, NSETAX_WP NUMBER, NSETAX_WS NUMBER, NSETAX_WSP NUMBER, "
                                       "NSETAX_WOWN NUMBER, NSETAX_OFF NUMBER, NSETAX_FIX NUMBER, "
                                       "TAX1_RATE NUMBER, TAX1_WP NUMBER, TAX1_WS NUMBER, TAX1_WSP NUMBER, TAX1_WOWN "
                                       "NUMBER, TAX1_OFF NUMBER, TAX1_FIX NUMBER, "
                                       "TAX2_RATE NUMBER, TAX2_WP NUMBER, TAX2_WS NUMBER, TAX2_WSP NUMBER, TAX2_WOWN "
                                       "NUMBER, TAX2_OFF NUMBER, TAX2_FIX NUMBER, "
                                       "TAX3_RATE NUMBER, TAX3_WP NUMBER, TAX3_WS NUMBER, TAX3_WSP NUMBER, TAX3_WOWN "
                                       "NUMBER, TAX3_OFF NUMBER, TAX3_FIX NUMBER, "
                                       "TAX4_RATE NUMBER, TAX4_WP NUMBER, TAX4_WS NUMBER, TAX4_WSP NUMBER, TAX4_WOWN "
                                       "NUMBER, TAX4_OFF NUMBER, TAX4_FIX NUMBER)",
                                       "CODE, EXCH"};

// Makes the table when the session lacks it; before any transaction.
void prepareScripRates(Session& s);

// Replaces its rows with those of the clients (in the client master) of
// the bill's trade groups, filled before, in two statements and one bulk
// write.
void fillScripRates(Session& s, const BillSetup& setup, BillType type);

}  // namespace velto::billing
