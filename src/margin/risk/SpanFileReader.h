#pragma once

#include "platform/files/Files.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QIODevice;

namespace velto::margin {

// How the exchanges' SPAN files differ in what the import takes of them.
enum class SpanVariant {
    Standard,  // NSE, MCX and the rest: `oopPf` options, `phyPf` underlyings
    Use,       // USE: `ooePf` options, whose premium is quoted in thousandths
    Bse,       // BSE: `oopPf` and `ooePf` options, `equityPf` underlyings
};

// The variant the import of `exchange` (as the exchange list names it) reads.
SpanVariant spanVariantOf(const QString& exchange);

// One row of the risk-parameter table, as the SPAN walk makes it.
struct RiskParameterRow {
    QString exchange;
    QString instrumentType;  // "C" price rows and underlyings, "S" short-option minimum, else empty
    QString symbol;
    QString indexType;  // "FUT" or "OPT"
    QDate expiry;       // none for underlyings and combined commodities
    double price = 0;
    std::array<double, 16> riskArray{};
    double spread = 0;
    std::optional<double> delta;   // none on short-option-minimum rows
    std::optional<double> strike;  // none on short-option-minimum rows
    QString callPut;               // "C"/"P" of options, "P" of combined commodities
};

// Streams an exchange's SPAN risk-parameter file (the published XML layout)
// into rows, element by element, holding no more than the contract being
// read. Only the elements the walk names are read, by exact name; every other
// element is skipped with all it holds, wherever it stands, and attributes
// are never read. An element the layout holds once is taken where it first
// stands in its parent. Numbers are the number their text begins with (0
// when none), rounded to their column's scale.
//
// A record the table cannot take (a code longer than its column, a number it
// cannot hold, a settlement date that is no date, a contract without its date
// or before its portfolio's underlying, XML the parser refuses) goes to `bad`
// with its line, element path and value; reading goes on to name them all,
// but no row is handed on after the first.
class SpanFileReader {
public:
    struct Sinks {
        std::function<void(const RiskParameterRow&)> row;
        // A record counted without a row of its own (a combined commodity's
        // spreads after the first), as the import's count has always shown them.
        std::function<void()> counted;
    };

    explicit SpanFileReader(SpanVariant variant) : variant_(variant) {}

    void read(QIODevice& device, const QString& name, const Sinks& sinks, files::BadLines& bad) const;

private:
    SpanVariant variant_;
};

}  // namespace velto::margin
