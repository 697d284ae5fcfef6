#pragma once

#include "BillSetup.h"
#include "Tax4Split.h"

#include <QDate>

namespace velto::billing {

// The bill of one client for one trading day, exchange and bill type, built
// client by client: the per-client path of the bill postings and the bill
// posting over a date range (a few statements a bill; the set-based path
// builds a day's bills at once). Its gross amount and brokerage take
// options of the instrument type 'OPTCUR' alone.

// Replaces the client's bill of the type (and its scrip-wise detail) with
// one built from his trades: amount, brokerage and turnover, every charge
// and its service tax as the per-client functions compute them, the
// service tax on the turnover tax only when `staxTurnFlag` is set, and
// TAX4 split into its control-account parts when it applies to him. Every
// amount is stored to the paisa. Inside the caller's transaction.
void MakeClientBill(Session& s, const BillSetup& setup, const QString& client, BillType type, const QDate& billDate,
                    bool staxTurnFlag);

// The client's mark-to-market (futures) or premium (options) amount: every
// row of the bill's trades, brought and carried forward included, at its
// amount price; a purchase negative, a sale positive. Not rounded.
double CalcBillGrossAmt(const ChargeInput& in);

// The client's brokerage of the bill and the turnover it was charged on
// (exercise and assignment at the strike price), brought- and carried-forward
// rows left out. "Pay" (exactly) gives the brokerage back, always negative;
// "Ignore" bills neither brokerage nor turnover; no settings row reads as "Charge".
struct BillBrokerage {
    double brokerage = 0;
    double turnover = 0;
};
BillBrokerage CalcBillBrok(const ChargeInput& in);

}  // namespace velto::billing
