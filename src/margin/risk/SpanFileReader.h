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

// Streams an exchange's SPAN risk-parameter file (the published XML layout,
// in UTF-8, ISO-8859-1 or windows-1252 as its declaration says) into rows,
// element by element. Only the elements the walk names are read, by exact
// name; every other element is skipped with all it holds, wherever it
// stands, and attributes are never read. An element the layout holds once is
// taken where it first stands in its parent. A number is a number and
// nothing else (blanks around, a sign, digits with a point, an exponent),
// rounded to its column's scale.
//
// The descriptions of the layout order the children of one element
// differently, so nothing hangs on that order: a contract's rows are made at
// the end of its element, and rows whose series date, portfolio underlying,
// exchange code or combined commodity's exchange stand in a later sibling
// wait for it (a bounded number of them). A future without `setlDate` is
// dated by its `pe`.
//
// A record the table cannot take (a code longer than its column, a value
// that is no number or one it cannot hold, a settlement date that is no date,
// a future or option without its price or date, an option without its
// strike, call or put or delta, a risk array of other than 16 values, a
// future or option given twice, a portfolio without its underlying, a file
// without a `pointInTime`, of another day than `fileDay` or one that does not
// say its day, XML the parser refuses) goes to
// `bad` with its line, element path and value; reading goes on to name them
// all, but no row is handed on after the first.
class SpanFileReader {
public:
    struct Sinks {
        std::function<void(const RiskParameterRow&)> row;
        // A record counted without a row of its own (a combined commodity's
        // spreads after the first), as the import's count has always shown them.
        std::function<void()> counted;
    };

    // With a `fileDay`, every `pointInTime` of the file must be of that day.
    explicit SpanFileReader(SpanVariant variant, QDate fileDay = {}) : variant_(variant), fileDay_(fileDay) {}

    void read(QIODevice& device, const QString& name, const Sinks& sinks, files::BadLines& bad) const;

    // The day of the file's first `pointInTime`, read without its records;
    // none where the file does not say it in a form the walk reads.
    static std::optional<QDate> dayOf(QIODevice& device);

private:
    SpanVariant variant_;
    QDate fileDay_;
};

}  // namespace velto::margin
