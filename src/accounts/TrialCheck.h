#pragma once

#include "common/Session.h"

#include <QStringList>

// What "Trial Difference Checking" looks for behind a trial difference:
// ledger codes without an account or without the exchange's settings, and
// daily mark-to-market bills whose stock-ledger side stands with the
// client's instead of against it.
namespace velto::accounts {

enum class MissingIn {
    ClientMaster,  // no account in CUPARTYMST
    ClientFixes,   // no settings row of the exchange in CUPARTYMST_FIXES
};

// The ledger's codes of `exchange` missing where `where` says, by code.
QStringList missingLedgerCodes(const Session& s, const QString& exchange, MissingIn where);

// Makes the repair's work table; before the transaction.
void prepareStockSideRepair(const Session& s);

// The "DLYMTM" and "DLYEXP" bills of every exchange whose stock-ledger net
// for a day and client equals the client's ledger net (not nil): their
// stock-ledger rows get debit and credit exchanged, so that the stock ledger
// offsets the client. One grouped statement pairs them, one UPDATE swaps
// them, in one transaction; returns the bills changed. A second run finds none.
qint64 repairStockSides(const Session& s);

}  // namespace velto::accounts
