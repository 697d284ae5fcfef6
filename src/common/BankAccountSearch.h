#pragma once

#include "Session.h"

namespace velto {

// One client's bank account as the bank account look-up lists it.
struct BankAccountRow {
    QString accountNo, bankName, clientCode, clientName;
};

// The accounts of BANKDETAILS whose client is in the client master, by
// client code and account number: those whose number begins with
// `accountPrefix` (letter case counting; empty: any) of the client
// `clientCode` (empty: every client).
QList<BankAccountRow> searchBankAccounts(const Session& s, const QString& accountPrefix, const QString& clientCode);

}  // namespace velto
