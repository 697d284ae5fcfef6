#pragma once

#include "DayBillFigures.h"
#include "RateBook.h"

namespace velto::billing {

// A charge's rates for one client on a bill of `type` from the rate rows
// of `exchange` in force on the day: the one reading of them for the bill,
// its contract-wise detail and the day's turnover tax at the executing
// exchanges.
// - Stamp duty: each value from the nearest of the client's levels where
//   it is set (his own, his state's, his branch's, the exchange's default).
// - The turnover tax and TAX1 to TAX4: the client's own row read whole,
//   else the exchange's default row (for TAX3 his state's and his branch's
//   rows before it; for TAX4 percentage rows alone). A rate column the row
//   leaves empty charges him nothing: it is not taken from another row.
// - Futures take FUTPER, options OPTPER, each else TAXPER; interest-rate
//   futures the turnover tax's, TAX2's and TAX3's FUTINT, else TAXPER;
//   passive trades PASSIVE_TAX or OPTPASSIVE_TAX, nothing where empty.
DayChargeRate chargeRate(const RateBook& book, const QString& exchange, DayCharge c, const ClientPlace& place,
                         BillType type);

// The TAXMASTER tax type of a charge ("STAMP", "TRXNTAX", "TAX1" .. "TAX4").
QString chargeTaxType(DayCharge c);

}  // namespace velto::billing
