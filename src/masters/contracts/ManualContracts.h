#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace velto::masters {

// The single futures contract the staff add by hand, and the contracts of a
// symbol and expiry they delete.

struct ManualContract {
    QString exchange;
    QString instrumentType;
    QString symbol;
    QDate expiry;
    double lot = 0;
};

enum class ContractSaved { Added, Exists };

// Adds the contract unless the exchange holds one of that type, symbol and
// expiry (an existing contract is never changed here); the symbol is taken
// without its blanks, as the contract's name is. Its multiplier follows
// the currency pair, as the imports' do: a yen pair added with multiplier 1
// would value its trades a hundred times too high. Throws a database error
// for a lot the table cannot hold.
ContractSaved saveContract(const Session& s, const ManualContract& contract);

struct ContractDeletion {
    QStringList inUse;  // contracts that trades or closing prices name: nothing was deleted
    int deleted = 0;
};

// Deletes the exchange's contracts of that symbol and expiry, futures and
// options alike, unless the exchange's trades or closing prices name one of
// them, in which case nothing is deleted.
ContractDeletion deleteContracts(const Session& s, const QString& exchange, const QString& symbol, const QDate& expiry);

struct ContractRow {
    QString name, instrumentType, symbol;
    QDate expiry;
    QVariant lot, multiplier;
};

// The exchange's contract of that name.
std::optional<ContractRow> findContract(const Session& s, const QString& exchange, const QString& name);

}  // namespace velto::masters
