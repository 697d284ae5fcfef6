#pragma once

#include <array>

// What the GST register's statement and its fold share: the heads and taxes
// in the register's order, and the columns of the statement's lines.
namespace velto::billing::taxes::gst {

// The heads that carry amounts, each with its four GST parts, in the
// register's order; the others (minimum brokerage, late payment, demat,
// shortfall) are always 0.
struct Head {
    const char* column;  // the charge's column
    const char* suffix;  // of its parts: CGST_<suffix> ...
    bool carried;        // false: always 0
};
constexpr std::array<Head, 11> kHeads{{{"BROK", "BROK", true},
                                       {"NSETAX", "TURN", true},
                                       {"TAX1", "TAX1", true},
                                       {"TAX2", "TAX2", true},
                                       {"TAX3", "TAX3", true},
                                       {"TOTMINBROK", "TOTM", false},
                                       {"LPC", "LPC", false},
                                       {"DEM", "DEM", false},
                                       {"SOFT", "SOFT", true},
                                       {"SHORT", "SHORT", false},
                                       {"CALL", "CALL", true}}};
constexpr std::array<const char*, 4> kTaxes{"CGST", "SGST", "IGST", "UTT"};
// Fixed, as the register always split them: the rate master is not read.
constexpr std::array<double, 4> kSplitRates{0.09, 0.09, 0.18, 0.09};

// Per carried head its charge and four parts, then the four totals: what a
// register row sums.
constexpr int kCarriedHeads = 7;
constexpr int kAmounts = kCarriedHeads * 5 + 4;
constexpr int kTotals = kCarriedHeads * 5;
constexpr int kSoft = 5 * 5;   // the expense charges' first amount
constexpr int kCall = 6 * 5;   // the call-and-trade charges'
constexpr int kBillHeads = 5;  // brokerage, turnover charge, TAX1 to TAX3
// FDate to CLSTATE: what a register row shows before its amounts.
constexpr int kPartyColumns = 9;

// The statement delivers rows of three kinds, each with all its keys: a
// bill as it is, and a client's call-and-trade or expense lines summed; the
// register's groups are formed in C++ from one forward read. A server
// groups the bills on a dozen keys several times slower than it reads them,
// and they must be grouped twice: a day's bills to split each head once,
// those groups into the register's rows.
enum LineKind { BillLine, CallTradeLine, ExpenseLine };
enum LineColumn {
    Kind,
    Exchange,
    Posted,  // the bill's or line's posting day, as days from 01-01-1970
    Traded,  // its trade day
    Client,
    ClientName,
    Branch,
    // The dealing state's code as the line holds it, if it does, and the
    // client's; the fold puts each one's default and its name beside it.
    State,
    StateName,
    ClientState,
    ClientStateName,
    Flag1,  // a bill's TAX1_GST to TAX3_GST, "N" where empty
    Amount0 = Flag1 + 3,
};
// A bill: its five heads, then its four stored taxes. Expense lines: their
// charge, four zeros, then the four taxes on it. Call-and-trade lines: their
// charge, four zeros, its 9 % and 18 % (each line rounded before the sum):
// which taxes those make follows from the line's two states and whether the
// client's is a union territory, told in C++ from the masters.
constexpr int kLineAmounts = 9;
constexpr int kLineTaxes = 5;  // where a line's four taxes begin
constexpr int kNine = kLineTaxes, kEighteen = kLineTaxes + 1;

}  // namespace velto::billing::taxes::gst
