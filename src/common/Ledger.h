#pragma once

#include "Session.h"

namespace velto {

// Whether the user may enter opening balances of the account group (user
// ids in any letter case, the group exactly).
bool HasOpBalRight(const Session& s, const QString& groupDescription, const QString& userId);

// Writes the account's opening balance of the exchange, dated the day
// before the financial year: a negative amount is a debit balance, a
// positive one a credit balance. A later call changes the same row.
void PostOpeningBalance(const Session& s, const QString& exchange, const QString& accountCode, double amount);

// The account's ledger balance up to and including the to date, credits
// positive; `exchange` "All" adds every exchange.
double GetLedgerBalance(const Session& s, const QString& accountCode, const QString& exchange,
                        const QString& fromDateText, const QString& toDateText);

}  // namespace velto
