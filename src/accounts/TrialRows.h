#pragma once

#include "common/LedgerAmounts.h"
#include "common/Session.h"

#include <QDate>
#include <stdexcept>

namespace velto::accounts {

// What the trial balance is drawn for.
struct TrialRequest {
    bool period = false;  // "Date Range": `from` to `to`, earlier lines brought forward; else as on `to`
    QDate from, to;
    QString exchange = QStringLiteral("All");
    QString branch;  // BRANCHIND; empty: every branch
    QString group;   // the main group's name; empty: every group
    bool openingOnly = false;
    bool ignoreNil = true;
    bool includeNse = false;  // the sister NSE back office, where the registry names it
    bool showMargin = true;   // the daily margin postings (scrip code "CDSMAR")
};

// One account's line: opening (credit positive), the period's debits and
// credits, and the closing on its side.
struct TrialRow {
    QString code, name;
    QString gr, gr1, gr2;  // main group, sub-group, third group
    Paise opening, debit, credit;
    Paise closing() const { return opening + credit - debit; }
    Paise finalDebit() const { return closing() < Paise{} ? -closing() : Paise{}; }
    Paise finalCredit() const { return closing() > Paise{} ? closing() : Paise{}; }
};

// The "Include NSE" that cannot be drawn: the sister's parameters name two
// different stock accounts, and its stock would go twice.
class TrialRefused : public std::runtime_error {
public:
    explicit TrialRefused(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// The trial balance's rows, from the balances engine's lines: the ledger's
// opening entries ("Op.B") whatever their date, the period's movements, in
// period mode everything earlier brought forward into the opening (stock
// and sister included); the stock ledger under each exchange's
// SHDIFFACCOUNT; with "Include NSE" the sister's ledger, master openings
// and stock under its one SHDIFFACCOUNT, filtered by branch and group as
// the local rows are. Codes missing from the master are listed with empty
// groups. Ordered by gr, gr1, name, code (`withoutCode`: the code left out
// of the order, as older KORUB installations print it). A fixed number of
// statements, whatever the number of accounts.
QList<TrialRow> trialRows(const Session& s, const TrialRequest& r, bool withoutCode = false);

// The orders of the trial balance's rows: the grouped grid's, by gr, gr1,
// name and code (or name alone, as older KORUB installations print it), and
// the report's, which groups and totals by the third group as well: gr, gr1,
// gr2, name, code. An empty name sorts last.
enum class TrialOrder { GroupsName, GroupsNameWithoutCode, ThreeGroupsName };
void sortTrialRows(QList<TrialRow>& rows, TrialOrder order);

}  // namespace velto::accounts
