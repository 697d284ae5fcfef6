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
    double balance = 0;        // credit less debit of its balance records
};

// Nothing for a code the party master does not hold.
std::optional<LineAccount> lineAccount(const Session& s, const QString& code);

// The bank of one of the client's bank accounts (empty when the register
// names none); nothing when the account number is not one of his.
std::optional<QString> clientsBankName(const Session& s, const QString& code, const QString& accountNo);

}  // namespace velto::accounts
