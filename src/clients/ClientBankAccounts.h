#pragma once

#include "common/Session.h"

namespace velto::clients {

// One bank account of a client as the client master's "Bank Details" tab
// holds it.
struct BankAccount {
    QString clientCode, accountNo, type, bankName, address1, address2, micr, ifsc;
};

// The client's bank accounts of BANKDETAILS, as the client master's save
// keeps the account it shows among them (inside the save's transaction).
class ClientBankAccounts {
public:
    explicit ClientBankAccounts(const Session& s) : s_(s) {}

    // BankUpd: nothing without an account number. The client's rows of the
    // account take the bank's name, address, MICR and IFSC, and the type
    // chosen where they carry another one (a row without a type, as the bank
    // account screen may leave it, keeps none): one row per client and
    // account. Without such a row the account is added.
    void bankUpd(const BankAccount& account);

    // Every account of the client.
    void removeClient(const QString& clientCode);

private:
    const Session& s_;
};

}  // namespace velto::clients
