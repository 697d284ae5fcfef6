#pragma once

#include "Session.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace velto {

// Which contract master a look-up lists: the currency contracts, or the
// commodity desk's (COCONTRACTS).
enum class ContractBook { Currency, Commodity };

// What the contract and symbol look-ups list of the contract table.

struct ContractFilter {
    ContractBook book = ContractBook::Currency;
    QString exchange;    // empty: every exchange
    QDate expiringFrom;  // invalid: no lower limit
    QString expiringOn;  // "dd-mm-yyyy"; empty: any day (a text that is no date matches nothing)
    // Typed by the user: the names whose symbol and expiry part (from the
    // seventh character, after the instrument type) begin with it.
    QString typed;
};

// Contract names, each once, in name order.
QStringList contractNames(const Session& s, const ContractFilter& filter);
// One contract of a look-up's list; a NULL multiplier is empty text.
struct ContractRow {
    QString instrumentType, symbol;
    QDate expiry;
    QString multiplier;  // four decimals, however large
    QString priceUnit, deliveryUnit, marketLot;
};
// The commodity segment's contracts (COCONTRACTS) of `exchange` whose symbol
// begins with `typedSymbol` (every one when empty), in symbol and expiry order.
QList<ContractRow> commodityContracts(const Session& s, const QString& exchange, const QString& typedSymbol);

// COMULTIPLIER of the exchange's contract of that name, read by
// multiplierOf; none when the exchange has no such contract.
std::optional<double> contractMultiplier(const Session& s, const QString& exchange, const QString& name,
                                         ContractBook book = ContractBook::Currency);

// The distinct symbols of the exchange's contracts (every exchange's when
// empty) without their blanks, in order; with `typed`, those whose stored
// symbol begins with it.
QStringList contractSymbols(const Session& s, const QString& exchange, const QString& typed = {},
                            ContractBook book = ContractBook::Currency);

}  // namespace velto
