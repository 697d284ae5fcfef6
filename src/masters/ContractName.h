#pragma once

#include <QDate>
#include <QString>

namespace velto::masters {

// How every contract is named across the system: the trade book's
// SECURITYNAME and the closing prices' CONTNAME must equal the contract
// table's CONTNAME byte for byte, so that trades and prices find their
// contract. The name is the six-character instrument type and the symbol,
// both without their blanks, then the expiry as "26NOV2009" (English month
// whatever the workstation's locale), all in capitals:
// FUTCURUSDINR26NOV2009. Strike and option type are not part of it.
QString contractName(const QString& instrumentType, const QString& symbol, const QDate& expiry);

// A contract name taken apart; empty parts (and an invalid expiry) when the
// name is too short to hold a type and an expiry.
struct ContractNameParts {
    QString instrumentType;  // characters 1 to 6
    QString symbol;          // characters 7 to length - 9
    QDate expiry;            // the last nine characters
};
ContractNameParts splitContractName(const QString& name);

// Where neither the file nor the user gives them, a currency pair's market
// lot and price multiplier follow its first three letters: "JPY" 100000 and
// 0.01 (the yen is quoted per hundred), "USD", "EUR", "GBP" 1000 and 1,
// anything else 2000 and 1. The symbol is read without its blanks: older
// versions read " USDINR" as an unknown pair.
struct LotAndMultiplier {
    double lot = 0;
    double multiplier = 0;
    bool operator==(const LotAndMultiplier&) const = default;
};
LotAndMultiplier lotAndMultiplierOf(const QString& symbol);

}  // namespace velto::masters
