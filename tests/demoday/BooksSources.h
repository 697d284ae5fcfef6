#pragma once

#include "common/LedgerAmounts.h"
#include "common/Session.h"

#include <QMap>
#include <QStringList>

// What a double-entry peer cannot see from the ledger alone: the books held
// against what they were posted from. A bill's tax posted to the brokerage
// account, or a voucher released twice, still balances; the bills' own
// columns, the voucher file and the account master tell. Each fault is
// named with its bill, voucher or account and both figures.
namespace velto::test {

// Each account whose figures differ, named with both: "<what> <account>:
// <booksName> <figure>, <sourceName> <figure>".
void compareAccounts(QStringList& faults, const QString& what, const QMap<QString, Paise>& books,
                     const QMap<QString, Paise>& source, const char* booksName = "the books hold",
                     const char* sourceName = "the source");

// Each bill of the bill runs (futures and options, daily and expiry) against
// its ledger lines: the client's line is the bill's net amount, each charge
// and tax of the bill's columns is on the account the exchange's parameters
// name for it (each GST part on its tax's account of the bill's dealing
// state), charge by charge; and each day's brokerage of the bills is on the
// brokerage accounts.
QStringList billLineFaults(const Session& s);

// Each released voucher's lines in the ledger once: every row of the voucher
// file as many times as the file holds it.
QStringList voucherLineFaults(const Session& s);

// Every account the books post to, and each stock ledger's account, in the
// account master.
QStringList accountFaults(const Session& s);

}  // namespace velto::test
