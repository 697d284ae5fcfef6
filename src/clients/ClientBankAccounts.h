#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::clients {

// One bank account of a client as the client master's "Bank Details" tab
// holds it.
struct BankAccount {
    QString clientCode, accountNo, type, bankName, address1, address2, micr, ifsc;
};

// One account as the bank account screen keeps it; `principal` is the mark
// (SLNO 1) that copies it into the client's own row.
struct BankAccountEntry {
    QString clientCode, accountNo, bankName, address1, address2, address3, micr, ifsc, streamType;
    bool principal = false;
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

    // The account of the client; none when he has no such account.
    std::optional<BankAccountEntry> find(const QString& clientCode, const QString& accountNo) const;

    enum class Saved { Inserted, Updated };
    // Inserts or updates the account in one transaction; a principal account
    // is copied into the client's row (number, bank, first two address
    // lines, MICR, IFSC) and becomes his only account with the mark.
    Saved save(const BankAccountEntry& account) const;

    // Deletes the account in one transaction; false when there was none.
    // When the stored account was the principal one (its mark, or the
    // client's row naming it) the client's six copied columns are emptied,
    // so that no cheque or bank file goes out on a closed account.
    bool remove(const QString& clientCode, const QString& accountNo) const;

private:
    const Session& s_;
};

}  // namespace velto::clients
