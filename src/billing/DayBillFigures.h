#pragma once

#include "BillType.h"

#include <QString>
#include <array>
#include <optional>

namespace velto::billing {

// The charges a day's bill computes from a client's day totals.
enum class DayCharge { Stamp, TurnTax, Tax1, Tax2, Tax3, Tax4 };
inline constexpr int kDayCharges = 6;

// What the day's trades and bills give one client of the day's bill,
// summed in one statement for every client.
struct ClientDayTotals {
    double pTurn = 0;   // price (premium) turnover of the charged trades
    double sTurn = 0;   // strike turnover
    double spTurn = 0;  // strike-plus-premium turnover
    // The bill's turnover: every trade neither brought nor carried forward,
    // exercise and assignment at the strike, the rest at the amount price.
    double turnover = 0;
    double brok = 0;
    double turn11 = 0;  // the part of pTurn from the exchange's own trades ('11')
    // The same four for the turnover tax, without the symbols it spares.
    double taxPTurn = 0, taxSTurn = 0, taxSpTurn = 0, taxTurn11 = 0;
    double amount = 0;       // mark-to-market or premium, every row of the set
    double stampBilled = 0;  // |stamp| already on the client's other bills of the day
    double tax3Billed = 0;   // |TAX3| likewise
};

// A charge's rate as the client's levels give it, each value from the
// nearest level where it is set.
struct DayChargeRate {
    std::optional<double> rate;    // per cent: the futures or option column by bill type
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
    std::array<bool, kDayCharges> onExpiry{};  // the charge is also due on expiry (TAX4 always)
    bool stampRoundUp = true;                  // STAMPROUND "Y"
    double staxBrok = 0;                       // service-tax rates, per cent
    double staxStamp = 0, staxTurn = 0, staxTax1 = 0, staxTax2 = 0, staxTax3 = 0;
    bool staxOnTurnoverTax = false;     // the exchange's switch for service tax on the turnover tax
    bool strikeOnOptionExpiry = false;  // the firms that charge exercise on the strike
};

// How a client's brokerage is billed (BROKERAGEMETHOD, compared exactly as
// the brokerage engine compares it): "Pay" paid back to him, "Ignore" not
// billed at all, anything else (empty among it) charged.
enum class BrokerageBilling { Charge, Pay, Ignore };
BrokerageBilling brokerageBilling(const QString& method);

// One client's bill of the day, amounts as stored.
struct ClientDayBill {
    double brok = 0, amount = 0, turnover = 0, stax = 0;
    std::array<std::optional<double>, kDayCharges> charge;
    std::optional<double> staxStamp, staxTurn, staxTax1, staxTax2, staxTax3;
};

// Which turnovers a charge is taken on, as weights of the price, strike,
// strike-plus-premium and own-trades ('11') turnovers: the price turnover
// on futures, the own trades' alone on an expiry bill whose charge is not
// due on expiry, the basis (SPFLAG "P", "S", "SP") on options, the strike
// on exercise bills of the firms that charge so. None: an option charge
// without a basis, which stays empty.
struct BaseWeights {
    double p = 0, s = 0, sp = 0, own = 0;
};
std::optional<BaseWeights> chargeBase(DayCharge c, BillType type, bool onExpiry, const std::optional<QString>& basis,
                                      bool strikeOnOptionExpiry);

// The bill of one client, the one rule of every path that bills a day:
// - brokerage and turnover as summed, "Pay" brokerage negative, "Ignore"
//   neither brokerage nor turnover nor service tax on brokerage;
// - each charge on its base by bill type at the client's rate, rounded to
//   the paisa (the stamp then up to the rupee where the exchange rounds
//   it), capped by the day's maximum, negative where the client's switch
//   pays it to him; a charge without a rate (or an option charge without a
//   basis) stays empty, and the maxima cap only a charge that was computed;
// - the service tax on brokerage charged unless STAXMETHOD is "N" or
//   "Ignore", credited for "Pay", rounded to the paisa; on each charge, at
//   the rate of its account, on the charge as the bill keeps it (on the
//   turnover tax only while the exchange's switch is on);
// - exercise bills without the charges not due on expiry.
ClientDayBill dayBill(const ClientDayTotals& totals, const std::array<DayChargeRate, kDayCharges>& rates,
                      const DaySwitches& switches, const DayBillRules& rules);

}  // namespace velto::billing
