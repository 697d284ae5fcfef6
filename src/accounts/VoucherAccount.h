#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::accounts {

// What the entry grid shows when a line's account is accepted.
struct LineAccount {
    QString name;
    QString primaryAccountNo;  // the client master's bank account (BANKACNO1)
    QString primaryBankName;
    QStringList bankAccounts;  // the client's bank accounts (BANKDETAILS)
    bool newAccount = false;   // opened after the company's voucher-opening date
    double balance = 0;        // its ledger balance, credit less debit
};

// Nothing for a code the party master does not hold. The balance is the
// account's ledger on `exchange` (every exchange when empty) up to and
// including `asOn` (every line without one), as the ledger shows it: the
// balance records that "Create/Update Balance" keeps are a copy made on
// demand, and lag the ledger between two of its runs.
std::optional<LineAccount> lineAccount(const Session& s, const QString& code, const QString& exchange,
                                       const QDate& asOn);

// The bank of one of the client's bank accounts (empty when the register
// names none); nothing when the account number is not one of his.
std::optional<QString> clientsBankName(const Session& s, const QString& code, const QString& accountNo);

}  // namespace velto::accounts
