#pragma once

#include "BillSetup.h"
#include "TradeGroups.h"

namespace velto::billing {

// The exchange's transaction charge passed on to the client (CUBILL.NSETAX),
// from the TAXMASTER rows of type "TRXNTAX".
namespace TurnoverTax {

// Per client: the turnover tax of the client's bill (`in.trades` as
// billTrades reads them), the sum rounded once to 2 decimals; negative for
// a client credited with it ("P"), 0 for "N". With the exchange's
// active/passive switch on it is CalcTurnTaxAp. Rates from the client's
// row whatever its CODETYPE, else the default row, whole rows of the
// bill's exchange.
double CalcTurnTax(const ChargeInput& in);
// The same, passive trades (APFLAG "P") at their own rates.
double CalcTurnTaxAp(const ChargeInput& in);

// Set-based: rewrites NSETAX of the day's bills of `type` (of `client`
// alone when given) in a fixed number of statements, each trade priced at
// the rates of the exchange it was done on (EXCH_NEW, NSE when empty),
// each rate column from the nearest level; nothing rounded but what the
// column keeps. Bills of clients without a client-master or settings row
// keep theirs. The service tax on it, STAX_TURN, is rewritten with it at
// the day's rate of the turnover-tax account (0 where the client's
// STAXTURNFLAG or TRANSACTIONFEEAPPLIED is "N"); `staxOnTurnoverTax`
// false (bills built client by client while the run's switch is off)
// leaves it 0. Inside the run's transaction; the work table NSETAX_NEW
// must have been made (prepareWorkTables). It reads the bill's trade
// groups: filled here unless the run filled them for this bill.
void UpdateBillTurnTax(Session& s, const BillSetup& setup, BillType type, const QString& client, bool staxOnTurnoverTax,
                       TradeGroupsState groups = TradeGroupsState::Fill);

}  // namespace TurnoverTax

}  // namespace velto::billing
