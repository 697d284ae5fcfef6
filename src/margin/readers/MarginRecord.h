#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace velto::margin {

// The amount columns of the margin tables a file can fill. "No value" stays
// apart from 0: a layout that has no such field leaves the column NULL. The
// first ten are CUMARGIN's; the rest are the NCDEX daily margin percentages.
enum class Amount {
    Margin,
    InitMargin,
    MtmValue,
    Splmgn1,
    MtmLoss,
    TotalMgn,
    PeakMgn,
    NetBuyPremium,
    Splmgn,
    Regmgn,
    ExpMargin,
    PreExp,
    TotMargin,
    AddMargL,
    AddMargS,
};
inline constexpr int kAmounts = 15;
inline constexpr int kCumarginAmounts = 10;

// The column each amount goes into.
QString amountColumn(Amount amount);

// One record of a margin file, converted and checked, in no table yet.
struct MarginRecord {
    qint64 line = 0;
    QDate date;          // the line's own date; invalid where the layout has none
    QString actualCode;  // as it stands in the file
    QString tmid;
    QString cmid;
    QString instrumentType;  // the commodity files' contract: as read, blanks included
    QString symbol;
    QDate expiry;  // invalid where the field is empty
    std::array<std::optional<double>, kAmounts> amounts{};
    QString recordMirror;  // the line as read, where the layout keeps it

    std::optional<double>& operator[](Amount a) { return amounts[static_cast<int>(a)]; }
    const std::optional<double>& operator[](Amount a) const { return amounts[static_cast<int>(a)]; }
};

}  // namespace velto::margin
