#pragma once

#include "common/LedgerAmounts.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The balances engine: per account, CREDIT - DEBIT of its ledger lines in
// paise, over a period, with the switches the books and lists differ by.
// The trial balance, the balance sheet and its drill-down, the statements
// and the debtors lists all add up through here.
namespace velto::accounts {

// The daily-margin lines (bill "CDSMarg") of the margin posting.
enum class MarginLines {
    Counted,
    LeftOut,           // bill "CDSMarg" out; lines without a bill stay
    LeftOutWithScrip,  // out unless a bill other than "CDSMarg" or no scrip code
    LeftOutByScrip,    // scrip code "CDSMAR" out, as the trial balance has always told them
};

struct BalanceOptions {
    QDate from;                   // invalid: every line before `to` ("As On")
    QDate to;                     // invalid: no upper bound
    QString exchange;             // empty or "All": every exchange
    bool realDate = false;        // bound the lines by REALDATE, WDATE where it is null
    bool openingLines = true;     // lines of TRN_TYPE "O" (a null kind stays)
    bool opBalNarrations = true;  // lines whose narration begins `opBalPrefix` (a null narration stays)
    QString opBalPrefix = QStringLiteral("Op.Bal");
    bool noTrnFlagX = false;  // leave out lines flagged "X"
    MarginLines margin = MarginLines::Counted;
    QString marginBill = QStringLiteral("CDSMarg");  // a sibling's ledger calls them "F&OMarg"
    bool marginAccounts = true;                      // accounts named "DM-", "CM-", "SM-"
    // Adds the master's opening balance (CUPARTYMST_FIXES.OPBAL) of the exchange, of
    // every exchange with "All"; in place of the opening lines, which are then left out
    // through `opBalNarrations`.
    bool openingFromMaster = false;
    bool keepZeroOpenings = false;  // an account with a settings row counts even at 0
    QString narrationPrefix;        // lines whose narration begins so, in capitals
    // Only accounts with a balance record (BALANCEFILE) from `from` to `to` of
    // these dates, of the exchange, within the code range.
    QDate activeFrom, activeTo;
    // Accounts of the master only, narrowed by what is not empty.
    bool masterOnly = false;
    QString mainGroup, subGroup, branch, groupClient;
    QString firstCode, lastCode;  // a code range when firstCode is not empty
    // Another owner's ledger (a sibling database); the local one when empty.
    QString ledgerTable;
};

// Leaves out the opening lines where the master's opening balances stand for
// them: a line of kind "O", or one whose narration begins "Op.Bal", as older
// versions posted them. A line without a narration is no opening line: the
// vouchers write their contra lines so, and every such line counts.
void leaveOutOpeningLines(BalanceOptions& o);

struct AccountBalance {
    QString code;
    bool inMaster = false;  // the code has a row in the account master
    QString name, mainGroup, subGroup, branch;
    // Each line's excess of debit over credit, summed; likewise of credit.
    Paise debit, credit;
    Paise balance() const { return credit - debit; }
};

class Balances {
public:
    Balances(const Session& s, BalanceOptions options);

    // One row per account: PARTY_CD, DR_P, CR_P (paise), for use inside a larger statement.
    struct Select {
        QString sql;
        db::Params params;
    };
    Select perAccount() const;
    // "FROM ... p [JOIN master m] WHERE ...": the lines counted, for a caller
    // that lists them.
    Select lineSource() const;
    // "FROM master m WHERE ...": the master rows of the accounts the options
    // keep, for a caller that reads them apart from their lines.
    Select masterSource() const;

    // Every account with lines (or a master opening), in code order, with its master row.
    void forEach(const std::function<void(const AccountBalance&)>& visit) const;
    QList<AccountBalance> all() const;

private:
    QString accountConditions(const QString& master, const QString& code, db::Params& params) const;
    const Session& s_;
    BalanceOptions o_;
};

bool isAllExchanges(const QString& exchange);

// The owners a ledger report reads, for its read snapshot (db::ReadSnapshot):
// the company's and the ledger's; a sibling ledger is opened by
// siblingLedgerTable before the snapshot begins.
QStringList ledgerOwners(const Session& s);

// The ledger (OWNER.PARTYTRN) of the installation's separate NSE database;
// empty when none is registered, it has no ledger, or its ledger is ours.
QString siblingLedgerTable(const Session& s);

// The condition that `codeColumn` names an account with a balance record
// (BALANCEFILE) from `from` to `to`, of the exchange ("All": any), within the
// code range when `first` is not empty.
QString activeAccountCondition(const Session& s, const QString& codeColumn, const QDate& from, const QDate& to,
                               const QString& exchange, const QString& first, const QString& last, db::Params& params);

// One line of the trial balance: an account's balance on its side.
struct TrialLine {
    QString code, name;
    bool inMaster = false;  // codes missing from the master are listed, never dropped
    Paise debit, credit;    // one of them is zero
};
struct TrialBalance {
    QList<TrialLine> lines;
    Paise debit, credit;  // totals
};
TrialBalance trialBalance(const Session& s, const BalanceOptions& options);

}  // namespace velto::accounts
