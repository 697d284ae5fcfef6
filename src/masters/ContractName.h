#pragma once

#include <QDate>
#include <QString>
#include <optional>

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

// The currency pairs the exchanges list: "USDINR", "EURINR", "GBPINR",
// "JPYINR", "EURUSD", "GBPUSD", "USDJPY", read without their blanks and
// compared exactly (a garbled byte or a lower-case letter is no pair).
bool isKnownCurrencyPair(const QString& symbol);

// Where neither the file nor the user gives them, a contract's market lot and
// price multiplier. An interest-rate contract ("FUTIR..", "OPTIR..") has the
// exchanges' lot of 2000 bonds and 1. A currency pair's follow its first
// three letters: "JPY" 100000 and 0.01 (the yen is quoted per hundred),
// "USD", "EUR", "GBP" 1000 and 1. A symbol that is no known pair has none:
// older versions gave it 2000, and a misread symbol became a contract whose
// every lot count was wrong by half; its lot must come from a contract master
// that gives lots.
struct LotAndMultiplier {
    double lot = 0;
    double multiplier = 0;
    bool operator==(const LotAndMultiplier&) const = default;
};
std::optional<LotAndMultiplier> lotAndMultiplierOf(const QString& instrumentType, const QString& symbol);
// A currency future's, for a symbol isKnownCurrencyPair knows.
LotAndMultiplier knownPairLot(const QString& symbol);

// Why a contract of that type and symbol has no lot of its own (for the
// bad line or the refusal that names it); empty when it has one.
QString unknownPairReason(const QString& instrumentType, const QString& symbol);

}  // namespace velto::masters
