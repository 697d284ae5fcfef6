#pragma once

#include "BillSetup.h"

#include <QDate>
#include <optional>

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

// The parts of a client's TAX4 for its control accounts, from the stored
// (two-decimal) charges: the stamp duty, turnover tax and TAX1 the client's
// split flags move into TAX4 ("1" in the first, second, third place), TAX4's
// own charge, and the service tax inside it at `staxRate` per cent (the
// remainder after the stored own charge: 118, 5, 3 at 18 % give 93.22 and
// 16.78). Flags empty or all zero: TAX4 is its own charge, no service tax.
struct Tax4Split {
    std::optional<double> stamp, turnoverTax, tax1;  // moved: the bill's column becomes 0
    double tax4 = 0;
    std::optional<double> staxInTax4;
};
Tax4Split splitTax4(double tax4, double stamp, double turnoverTax, double tax1, const QString& flags, double staxRate);

}  // namespace velto::billing
