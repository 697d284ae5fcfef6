#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace velto::brokerage {

// The 21-character range text the slab and charge masters list and read:
// the start "dd-mm-yyyy", a hyphen, the end "dd-mm-yyyy"
// ("01-01-2000-31-12-2050").
QString rangeText(const QDate& from, const QDate& to);
// The start (characters 1 to 10) and end (12 to 21) of a range text; none
// when either is no date.
std::optional<std::pair<QDate, QDate>> readRangeText(const QString& text);
// The range offered for a first slab or charge: 01-01-2000 to 31-12-2050.
inline QString firstRangeText() { return QStringLiteral("01-01-2000-31-12-2050"); }
// The end of an open range.
inline QDate openEnd() { return {2050, 12, 31}; }

}  // namespace velto::brokerage
