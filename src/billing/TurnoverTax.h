#pragma once

#include "BillSetup.h"
#include "TradeGroups.h"

namespace velto::billing {

// The exchange's transaction charge passed on to the client (CUBILL.NSETAX),
// from the TAXMASTER rows of type "TRXNTAX".
namespace TurnoverTax {

// Set-based: rewrites NSETAX of the day's bills of `type` (of `client`
// alone when given) in a fixed number of statements, each trade priced at
// the rates of the exchange it was done on (EXCH_NEW, NSE when empty),
// each rate column from the nearest level; nothing rounded but what the
// column keeps. Bills of clients without a client-master or settings row
// keep theirs. The service tax on it, STAX_TURN, is rewritten with it at
// the day's rate of the turnover-tax account (0 where the client's
// STAXTURNFLAG or TRANSACTIONFEEAPPLIED is "N"), on the charge as the
// bill keeps it; `staxOnTurnoverTax` false (the exchange's switch off)
// leaves it 0. Inside the run's transaction; the work table NSETAX_NEW
// must have been made (prepareWorkTables). It reads the bill's trade
// groups: filled here unless the run filled them for this bill.
void UpdateBillTurnTax(Session& s, const BillSetup& setup, BillType type, const QString& client, bool staxOnTurnoverTax,
                       TradeGroupsState groups = TradeGroupsState::Fill);

}  // namespace TurnoverTax

}  // namespace velto::billing
