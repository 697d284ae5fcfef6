#pragma once

#include "BillDay.h"
#include "BillType.h"

#include <QString>
#include <array>
#include <optional>

namespace velto::billing {

// The charges a day's bill computes from a client's day totals.
enum class DayCharge { Stamp, TurnTax, Tax1, Tax2, Tax3, Tax4 };
inline constexpr int kDayCharges = 6;

// What tells a bill's trades apart for its charges, as bits of a kind (0:
// an ordinary, active, priced trade in a symbol the turnover tax counts,
// done on any exchange but BSE).
enum TradeMark : unsigned {
    InterestRateFuture = 1,  // INSTRUMENT_TYPE beginning "FUTIR"
    Passive = 2,             // APFLAG "P", where the exchange tells passive trades apart
    SparedSymbol = 4,        // before April 2019, a symbol the turnover tax spares
    Unpriced = 8,            // TRADEPRICE 0 (or none)
    DoneOnBse = 16,          // executed on BSE (EXCH_NEW)
};
inline constexpr int kTradeKinds = 32;

// The turnovers of a client's trades of one kind neither brought nor
// carried forward: at the amount price (the premium of an option), at the
// strike, at both, and at the amount price without the close-outs of an
// expiry ("CL"; exercise and assignment are option trades, never in a
// futures bill).
struct Turnovers {
    double p = 0, s = 0, sp = 0, open = 0;
};
using KindTurnovers = std::array<Turnovers, kTradeKinds>;

// What the day's trades and bills give one client of the day's bill,
// summed in one statement for every client.
struct ClientDayTotals {
    KindTurnovers kinds{};
    // The bill's turnover: every trade neither brought nor carried forward,
    // exercise and assignment at the strike, the rest at the amount price.
    double turnover = 0;
    double brok = 0;
    double amount = 0;       // mark-to-market or premium, every row of the set
    double stampBilled = 0;  // |stamp| of the client's bills of the day that the maximum counts with this one
    double tax3Billed = 0;   // |TAX3| of the client's other bills of the day
    bool traded = false;     // a trade of the bill's set, of any status
};

// A charge's rates for one client, per cent, as the bill reads them (see
// chargeRate): empty where no rate row holds one; 0 where the row that
// holds for the client leaves its column empty.
struct DayChargeRate {
    std::optional<double> rate;  // the futures or option column by bill type
    // Interest-rate futures: of the turnover tax and TAX2, TAX3 their own
    // rate; of the other charges the futures rate.
    std::optional<double> interestRate;
    // Passive trades' turnover tax, where the exchange tells them apart.
    std::optional<double> passiveRate;
    std::optional<QString> basis;  // SPFLAG of option bills: "P", "S", "SP"
    double maximum = 0;            // MAX_TAX of STAMP and TAX3; 0: none
};

// The client's switches on the exchange, as stored (empty: not set). A
// charge's switch: "N" not applied, "P" paid to the client, anything else
// charged.
struct DaySwitches {
    std::array<QString, kDayCharges> applied;  // STAMPDUTYAPPLIED, TRANSACTIONFEEAPPLIED, TAX1..TAX4APPLIED
    QString staxStamp, staxTurn, staxTax1, staxTax2, staxTax3;
    QString staxMethod;
    QString brokerageMethod;
};

// What the day and exchange give every client alike.
struct DayBillRules {
    BillType billType = BillType::DlyMtm;
    // The close-outs of a futures expiry bill bear the charge (STAMPONCL,
    // TURNTAXONEXPIRY, TAX1ONCL, TAX2ONCL, TAX3ONEXP; TAX4 always).
    std::array<bool, kDayCharges> closeOutsCharged{true, true, true, true, true, true};
    bool stampOnExpiry = true;      // STAMPONEXPIRY: stamp duty on both expiry bills
    bool turnTaxOnExercise = true;  // TURNTAXONEXPIRY: turnover tax on an exercise bill
    bool stampRoundUp = true;       // STAMPROUND "Y"
    bool activePassive = false;     // passive trades at their own turnover-tax rates
    double staxBrok = 0;            // service-tax rates, per cent
    double staxStamp = 0, staxTurn = 0, staxTax1 = 0, staxTax2 = 0, staxTax3 = 0;
    bool staxOnTurnoverTax = false;  // the exchange's switch for service tax on the turnover tax
    ChargeVariants variants;

    // The rules of a day's bill of `type` from what the day reads.
    static DayBillRules of(const BillDay& day, BillType type, bool staxOnTurnoverTax);
};

// One client's bill of the day, amounts as stored.
struct ClientDayBill {
    double brok = 0, amount = 0, turnover = 0, stax = 0;
    std::array<std::optional<double>, kDayCharges> charge;
    std::optional<double> staxStamp, staxTurn, staxTax1, staxTax2, staxTax3;
};

// Which turnovers of a kind of trade a charge is taken on, as weights of
// the price, strike, strike-plus-premium and not-closed-out turnovers;
// none where the charge leaves that kind out (the spared symbols of the
// turnover tax, a firm's exercise bills without trades at a price of 0,
// its TAX3 without trades done on BSE).
// - futures: the price turnover; on an expiry bill whose charge the
//   close-outs do not bear, the turnover without them;
// - options: the stamp duty, turnover tax and TAX1 by their basis (SPFLAG
//   "S" the strike, "SP" both, anything else or none the premium); TAX2 to
//   TAX4 on the premium; on exercise bills the firms' variants.
struct BaseWeights {
    double p = 0, s = 0, sp = 0, open = 0;
};
std::optional<BaseWeights> chargeBase(DayCharge c, const DayBillRules& rules, const std::optional<QString>& basis,
                                      unsigned kind);

// The rate a kind of trade pays for a charge: passive trades their own
// turnover-tax rate (none on interest-rate futures), interest-rate futures
// theirs, the rest the charge's rate.
std::optional<double> kindRate(DayCharge c, const DayChargeRate& rate, const DayBillRules& rules, unsigned kind);

// Whether the bill bears the charge at all: no stamp duty on either expiry
// bill where the exchange charges none on expiry, no turnover tax on an
// exercise bill where it charges none there.
bool dueOnBill(DayCharge c, const DayBillRules& rules);

// A charge over a client's turnovers of every kind, in rupees, unrounded;
// empty without a rate.
std::optional<double> chargeAmount(DayCharge c, const KindTurnovers& kinds, const DayChargeRate& rate,
                                   const DayBillRules& rules);

// The bill of one client, the one rule of every path that bills a day:
// - brokerage and turnover as summed, "Pay" brokerage negative, "Ignore"
//   neither brokerage nor turnover nor service tax on brokerage (the
//   methods read by brokerageMethodOf);
// - each charge on its base by bill type at the client's rate, rounded to
//   the paisa (the stamp then up to the rupee where the exchange rounds
//   it), capped by its maximum, negative where the client's switch pays
//   it to him; a charge without a rate stays empty, and the maxima cap
//   only a charge that was computed;
// - the service tax on brokerage charged unless STAXMETHOD reads "Ignore"
//   (or is "N"), credited for "Pay", rounded to the paisa; on each charge, at
//   the rate of its account, on the charge as the bill keeps it (on the
//   turnover tax only while the exchange's switch is on);
// - no charge the bill does not bear (dueOnBill), nor service tax on it.
ClientDayBill dayBill(const ClientDayTotals& totals, const std::array<DayChargeRate, kDayCharges>& rates,
                      const DaySwitches& switches, const DayBillRules& rules);

}  // namespace velto::billing
