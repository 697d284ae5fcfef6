#pragma once

#include "BillSetup.h"
#include "TradeGroups.h"

namespace velto::billing {

// Stamp duty of the bills (CUBILL.STAMP), from the TAXMASTER rows of type
// "STAMP" by client, state, branch and default, or from the slabs of
// STAMP_MASTER.
namespace StampDuty {

// Set-based, buy side: rewrites STAMP of the day's bills of `type` (of
// `client` alone when given) from each client's buy value (his sales,
// negated, when he is paid brokerage), each rate from the nearest level
// where it is set, to the nearest rupee with STAMPROUND "Y". A bill whose
// client has no priced trade gets an empty STAMP. STAX_STAMP is rewritten
// with it at the day's rate of the stamp account (0 for STAXSTAMPFLAG "N"
// and beside an empty STAMP).
void UpdateBillStamp(Session& s, const BillSetup& setup, BillType type, const QString& client,
                     TradeGroupsState groups = TradeGroupsState::Fill);

// Set-based, by slab: each contract's buy value and, apart, its sale value
// take every STAMP_MASTER slab of the day whose range holds them: a fixed
// amount ("F") or the value times the factor ("P"); a side without value
// takes none. No rounding, switch or sign. STAMP and STAX_STAMP rewritten
// as by UpdateBillStamp.
void UpdateBillSlabStamp(Session& s, const BillSetup& setup, BillType type, const QString& client,
                         TradeGroupsState groups = TradeGroupsState::Fill);

}  // namespace StampDuty

}  // namespace velto::billing
