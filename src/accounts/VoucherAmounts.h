#pragma once

#include <QString>
#include <optional>

namespace velto::accounts {

// An amount cell: an amount as every amount box reads it (plainAmountText:
// "1500", "1,500.5", "1,50,000.50") without a sign and of at most two
// decimals; an empty cell is 0. Nothing for any other text ("15,00", "abc",
// "-5"), which older screens read as the number its first characters made.
std::optional<qint64> paiseOf(const QString& cell);
double amountOf(qint64 paise);

// A cheque cell: up to seven digits; an empty cell is 0 (no cheque).
std::optional<int> chequeOf(const QString& cell);

}  // namespace velto::accounts
