#pragma once

#include <QString>
#include <optional>

namespace velto::accounts {

// An amount cell: a plain number of at most two decimals ("1500", "1500.5",
// "1500.50"); an empty cell is 0. Nothing for any other text ("1,500",
// "abc", "-5"), which older screens read as the number its first characters
// made.
std::optional<qint64> paiseOf(const QString& cell);
double amountOf(qint64 paise);

// A cheque cell: up to seven digits; an empty cell is 0 (no cheque).
std::optional<int> chequeOf(const QString& cell);

}  // namespace velto::accounts
