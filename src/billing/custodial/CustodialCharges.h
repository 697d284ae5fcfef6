#pragma once

#include "CustodialDay.h"
#include "CustodialRow.h"
#include "brokerage/SlabLookup.h"

namespace velto::billing {

// What the charge rows are worked out from, beside the day's trades.
struct RowInputs {
    QDate day;
    bool slabMode = true;  // "System": brokerage from the slabs, else from the trades
    bool goxi = false;     // "GOXI": the service tax on top of the slab brokerage
    CustodialMethod method;
    double staxFactor = 0;  // the service tax and its cesses of the day, a fraction (0.15)
    double staxPer = 0;     // CUPARA.STAXPER: the service tax of trade-mode rows, per cent
};

struct BuiltRows {
    QList<CustodialRow> rows;
    QStringList unpriced;     // clients with trades that no slab priced
    QStringList badDecimals;  // clients whose STPDECIMAL_FO is no whole number from 0 to 9
};

// The day's charge rows before GST: in slab mode one per contract line,
// side and same-day flag, priced by the client's slab of the trade's
// instrument, else his "AllTyp" slab (a "Unit" slab per lot at either
// level; an "AllTyp" value slab's row also carries the provisional
// transaction charge, SEBI fee and stamp duty); in trade mode one per
// contract line from the brokerage the trades carry. Each row's DEBIT is
// what its ledger lines will credit.
BuiltRows buildRows(const CustodialDay& day, const brokerage::SlabLookup& normal, const brokerage::SlabLookup& sameDay,
                    const RowInputs& in);

// The Swachh Bharat and Krishi Kalyan cesses carved out of each row's
// service tax in proportion to their rates (`staxFactor` the three rates
// together, the shares each cess's rate, all fractions).
void splitCesses(QList<CustodialRow>& rows, double staxFactor, double sbcShare, double kkcShare);

// The client's decimals, or none when STPDECIMAL_FO is no whole number from 0 to 9.
std::optional<int> clientDecimals(const CustodialClient& c, int whenEmpty);

}  // namespace velto::billing
