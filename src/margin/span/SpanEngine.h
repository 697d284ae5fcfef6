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

struct SpanResult {
    double scan = 0;
    bool SOMFlag = false;  // the short-option minimum decided the far group
    double NOV = 0;        // net option value: bought options' worth less sold ones'
    double spreadCharge = 0;
    double span = 0;  // scan - NOV + spread charge, not rounded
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

    double scan(const SymbolBook& book, bool& somFlag) const;
    double netOptionValue(const SymbolBook& book) const;
    double spreadCharge(const SymbolBook& book) const;
    double exposure(const SymbolBook& book) const;

private:
    double unitsOf(const Position& p, const QString& symbol) const;

    const RiskParameters& risk_;
    SpanPolicy policy_;
    QString exchange_;
    QDate near_;
};

// Whether a client's positions in a symbol bear any risk: a future, or a
// sold option. Bought options alone pay no SPAN margin, only exposure.
bool bearsRisk(const std::vector<Position>& positions);

}  // namespace velto::margin::span
