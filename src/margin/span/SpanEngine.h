#pragma once

#include "RiskParameters.h"
#include "SpanPolicy.h"

#include <QDate>
#include <QString>
#include <vector>

namespace velto::margin::span {

// One open position of a client in a symbol: a day's net quantity of one
// contract (bought positive), or a what-if row of the calculator.
struct Position {
    QString instrumentType;  // "FUT..." or "OPT..."
    QDate expiry;
    double strike = 0;
    QString optionType;  // "CE", "PE"...; empty on futures
    double quantity = 0;
    double multiplier = 1;
    QString securityName;

    bool isFutures() const { return instrumentType.startsWith(QLatin1String("FUT")); }
    bool isOption() const { return instrumentType.startsWith(QLatin1String("OPT")); }
};

// The units in a lot: the scan's, and the option value's and spread's (which
// the contract master may give apart).
struct SymbolLots {
    double scan = 1000;
    double other = 1000;

    static SymbolLots standard(const QString& symbol) { return {standardLot(symbol), standardLot(symbol)}; }
};

// The exposure percentages of a symbol (0 where none is set).
struct ExposurePercent {
    double futures = 0;
    double options = 0;
};

// A client's positions in one symbol with what is known of the symbol.
struct SymbolBook {
    QString symbol;
    std::vector<Position> positions;
    SymbolLots lots;
    ExposurePercent percent;
    bool inClientMaster = true;
};

// The scan of one expiry group: its worst scenario and its short-option
// minimum, both as losses.
struct ScanGroup {
    double worst = 0;  // 0 where every scenario gains
    double shortOptionMinimum = 0;
};

// The near expiry, when one is set, is a group of its own, so that its gains
// never offset the losses of the far expiries (the rest).
struct ScanRisk {
    ScanGroup nearGroup, farGroup;
};

struct SpanResult {
    double scan = 0;                // scan risk: the groups' worst scenarios
    double shortOptionMinimum = 0;  // the groups' short-option minimums
    double spreadCharge = 0;        // the far expiries' calendar spread charge
    bool SOMFlag = false;           // the short-option minimum decided the far group
    // Each group's max(scan risk + spread charge, short-option minimum),
    // added: the risk of the combined commodity before its option value.
    double risk = 0;
    double NOV = 0;   // net option value: bought options' worth less sold ones'
    double span = 0;  // risk - NOV, not rounded
    double exposure = 0;
};

// The SPAN margin and the exposure margin of one client in one symbol on
// one exchange's risk parameters, for the day's client-wise margin and the
// calculator alike. Knows no database.
class SpanEngine {
public:
    // `nearExpiry`, when set, is the expiry scanned apart and kept out of
    // the spreads.
    SpanEngine(const RiskParameters& risk, SpanPolicy policy, QString exchange, QDate nearExpiry = {});

    SpanResult margin(const SymbolBook& book) const;

    ScanRisk scan(const SymbolBook& book) const;
    // The open positions of `book` (netted per contract) that no risk array
    // of the file values: the scan would take each of them as no risk.
    std::vector<Position> unvalued(const SymbolBook& book) const;
    double netOptionValue(const SymbolBook& book) const;
    double spreadCharge(const SymbolBook& book) const;
    double exposure(const SymbolBook& book) const;

private:
    double unitsOf(const Position& p, const QString& symbol) const;
    // The risk array the scan values a position on; none for a contract the
    // file does not hold.
    const RiskRow* riskArrayOf(const QString& symbol, const Position& p) const;

    const RiskParameters& risk_;
    SpanPolicy policy_;
    QString exchange_;
    QDate near_;
};

// A position no risk array of the exchange's file values, as a run names
// it: its holder (a client; none in the calculator), symbol and contract.
struct Unvalued {
    QString holder, symbol;
    Position position;
};

// What a run tells of the positions no risk array values, the first ten
// named: margined as no risk at all, their holders would be asked too
// little, so no margin of theirs is a figure to store or show.
QString unvaluedText(const QString& exchange, const std::vector<Unvalued>& positions);

// Whether a client's positions in a symbol bear any risk: a future, or a
// sold option. Bought options alone pay no SPAN margin, only exposure.
bool bearsRisk(const std::vector<Position>& positions);

}  // namespace velto::margin::span
