#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velto::brokerage {

// One row of CUBROKSLAB: a set of rates of one owner (a client, "COMMON" or
// a slab id), exchange, slab type ("NN", "DL", "SD"), instrument type
// ("AllTyp" for every one), optional symbol and date range. Rates keep
// whether they were stored (the range brokerage takes each column from the
// first slab that has it); readers take an empty rate as 0. The basis is kept
// as stored, for some engines compare it exactly ("VALUE" is not "Value").
struct Slab {
    qint64 rowId = 0;  // the order rows were stored in: of several at one level, the last wins
    QString owner;     // SLB_CLIENTCD
    QString exchange;
    QString slabType;              // SLB_BROKTYPE
    QDate from, to;                // SLBFROM, SLBTO, both included
    QString side;                  // SLB_SIDEFLAG
    QString instrument;            // SLB_INSTRUMENT
    QString symbol;                // SLB_SYMBOL; empty: every symbol
    std::optional<QString> basis;  // BROKTYPE
    std::optional<double> fixedBrok, fixMin, optionExpiry, fixedBrokSale, shareRate, fixBrokNew, fixMinNew;

    bool covers(const QDate& date) const { return from <= date && date <= to; }
    // An empty basis is "Value" to every reader.
    QString basisOrValue() const { return basis && !basis->isEmpty() ? *basis : QStringLiteral("Value"); }
};

inline constexpr const char* kAllTypes = "AllTyp";
inline constexpr const char* kCommonOwner = "COMMON";

}  // namespace velto::brokerage
