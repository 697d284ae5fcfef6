#pragma once

#include "Session.h"

#include <QList>
#include <QStringList>

namespace velto {

// The shared client lookup: accounts of the party master (clients and
// ledger accounts alike) whose chosen field begins with the typed text.

// The search kinds as the lookup offers them, in order.
QStringList clientSearchModes();

struct ClientSearch {
    QString mode = QStringLiteral("Name");  // one of clientSearchModes(); anything else searches nothing
    QString text;                           // prefix, taken as typed; only blanks: no condition (but for bank accounts)
    QString group;                          // account group; empty: any
    QString branch;                         // branch code; empty: any
};

struct ClientRow {
    QString name, code, groupClient, group, bankAccount, bankName, pan;
};

// In "BankAcNo" one row per bank account of a client (BANKDETAILS), else
// one per account; by code.
QList<ClientRow> searchClients(const Session& s, const ClientSearch& search);

// The account groups in use, by name.
QStringList accountGroups(const Session& s);

}  // namespace velto
