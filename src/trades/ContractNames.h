#pragma once

#include <QDate>
#include <QString>

// Stand-in until the masters' contract names land on main: the same rules,
// to be replaced by masters/ContractName.h.
namespace velto::trades {

// FUTCURUSDINR28MAR2012: type and symbol without blanks, expiry as DDMONYYYY, capitals.
QString contractName(const QString& instrumentType, const QString& symbol, const QDate& expiry);

struct LotAndMultiplier {
    double lot = 0;
    double multiplier = 0;
};
// By the pair's first three letters: "JPY" 100000 and 0.01; "USD", "EUR",
// "GBP" 1000 and 1; any other 2000 and 1.
LotAndMultiplier lotAndMultiplierOf(const QString& symbol);

}  // namespace velto::trades
