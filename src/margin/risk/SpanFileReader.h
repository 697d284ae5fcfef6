#pragma once

#include "SpanExchange.h"
#include "platform/files/Files.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QIODevice;

namespace velto::margin {

// One row of the risk-parameter table, as the SPAN walk makes it; its
// exchange is the one the file is imported for.
struct RiskParameterRow {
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
// the end of its element, and rows whose series date or portfolio
// underlying stand in a later sibling wait for it (a bounded number of
// them). A future without `setlDate` is dated by its `pe`.
//
// The file is read as a whole, against what the clerk chose and against
// itself: every `exch` must be the chosen exchange's, and every `ec` its
// clearing house's; every underlying contract a future or an option series
// names (`undC`) must be in the file.
//
// A record the table cannot take (a code longer than its column, a value
// that is no number or one it cannot hold, a settlement date that is no date,
// a future or option without its price or date, an option without its
// strike, call or put or delta, a strike not above 0, a risk array of other
// than 16 values, a future or option given twice, a portfolio without its
// underlying, an underlying contract not in the file, a record element
// where the layout puts none, a file without a `pointInTime`, of another day
// than `fileDay` or one that does not say its day, of another exchange or
// clearing house or one that names none, XML the parser refuses) goes to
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
    explicit SpanFileReader(SpanExchange exchange, QDate fileDay = {})
        : exchange_(std::move(exchange)), fileDay_(fileDay) {}

    void read(QIODevice& device, const QString& name, const Sinks& sinks, files::BadLines& bad) const;

    // The day of the file's first `pointInTime`, read without its records;
    // none where the file does not say it in a form the walk reads.
    static std::optional<QDate> dayOf(QIODevice& device);

private:
    SpanExchange exchange_;
    QDate fileDay_;
};

}  // namespace velto::margin
