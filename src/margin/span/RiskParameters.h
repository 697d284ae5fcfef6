#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace velto {
class Session;
}

namespace velto::margin::span {

// One row of an exchange's risk-parameter file as it was imported.
struct RiskRow {
    QString symbol;
    QString indexType;  // "FUT" or "OPT"
    QString marker;     // INSTRUMENT_TYPE: empty on risk arrays, "C" on prices, "S" on the short-option minimum
    QDate expiry;       // not set on the underlying's price row and the "S" row
    double strike = 0;
    QString callPut;  // "C", "P" or empty
    std::array<double, 16> scenarios{};
    double price = 0;
    double delta = 0;
    double spread = 0;  // the spread charge on option series, the minimum a short lot on "S"
};

// How a position's expiry finds its rows: the same day, or the same month
// (a position typed on the calculator names only the month it means). By
// month, a row of the exact day wins over the month's others, so that the
// weekly series of one month never count a position twice.
enum class ExpiryMatch { Day, Month };

// Which option rows a look-up takes: the scan and the option value take a
// series whatever its marker; the spread charge only a risk array.
enum class SeriesRows { AnyMarker, Arrays };

// The rows of one exchange's last risk-parameter file, read once into
// memory (a day's file is a few thousand rows) and looked up by the roles
// the rows play. "First" row means first in the order the rows were given.
class RiskParameters {
public:
    RiskParameters() = default;
    explicit RiskParameters(std::vector<RiskRow> rows);

    // The rows of `exchange` in `table` (the qualified risk-parameter table),
    // in a fixed order so that "the first row" is the same on every engine.
    static RiskParameters load(const Session& s, const QString& table, const QString& exchange);

    // The futures risk array of an expiry (empty marker).
    const RiskRow* futuresArray(const QString& symbol, const QDate& expiry, ExpiryMatch match) const;
    // The option series of an expiry, strike and call or put ("C", "P" or
    // empty, as the row holds it).
    const RiskRow* optionSeries(const QString& symbol, const QDate& expiry, double strike, const QString& callPut,
                                ExpiryMatch match, SeriesRows rows) const;
    // The short-option minimum a lot of every "S" row of the symbol.
    std::vector<double> shortOptionMinimums(const QString& symbol) const;
    // The spread charge a spread: the first option array with one; 0 without.
    double spreadRate(const QString& symbol) const;
    // The futures price of an expiry ("C" rows, price not 0); 0 when none.
    double futuresPrice(const QString& symbol, const QDate& expiry, ExpiryMatch match) const;
    // The underlying's price ("C" option row without expiry); 0 when none.
    double underlyingPrice(const QString& symbol) const;

    bool empty() const { return rows_.empty(); }
    // The file dates the rows were imported for (WDATE), oldest first; an
    // invalid date for rows that carry none.
    const std::vector<QDate>& fileDates() const { return fileDates_; }
    const std::vector<RiskRow>& rows() const { return rows_; }

private:
    template <class Pred>
    const RiskRow* find(const QString& symbol, const QDate& expiry, ExpiryMatch match, Pred&& pred) const;

    std::vector<RiskRow> rows_;
    std::vector<QDate> fileDates_;
    QHash<QString, std::vector<int>> bySymbol_;
};

}  // namespace velto::margin::span
