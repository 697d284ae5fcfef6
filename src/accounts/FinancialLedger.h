#pragma once

#include "Balances.h"
#include "platform/reports/RowSource.h"

#include <QDate>

// The printed financial ledger of a range of accounts (layout ComFinled):
// per account an opening row, then its lines of the period, with the running
// figures the layout adds up. Serves the financial ledger screen, its files
// and mails, and the client ledger's printed form.
namespace velto::accounts {

// How the opening row shows its sides.
enum class OpeningSides {
    Net,    // the net balance on its side
    Gross,  // each earlier row's excess of debit, and of credit, summed apart
};

struct FinLedgerRequest {
    QDate from, to;
    QString exchange = QStringLiteral("All");
    QString mainGroup;  // GROUPCODE
    QString branch, groupClient;
    QString firstCode, lastCode;   // a range when firstCode is not empty
    bool acknowledgement = false;  // the slip is printed (ACK "N")
    bool activeOnly = false;       // accounts with a balance record in the period
    MarginLines margin = MarginLines::Counted;
    bool ignoreOpening = false;
    QString reportCode;          // entry kinds of the lines: "MTM", "EXP"... (EntryKinds.h)
    QString narration;           // lines whose narration begins so, in capitals
    bool mseiNarration = false;  // "MCX" shown as "MSEI"
    OpeningSides openingSides = OpeningSides::Net;
    // Within an account by date, then narration, the opening row dated the
    // first day, as the ledger grid lists it; else as the printed ledger.
    bool byNarration = false;
};

// ACK, REPORTMSG, FDATE, TDATE, WDATE, NARR, BILLNO, CHQNO, TRN_FLAG,
// PARTY_CD, DEBIT, CREDIT, TOTAL, PAR_NAME, ADD1, ADD2, PHNOS, MARGINBAL and
// BALANCE (the account's running balance), by
// account (opening row first), date and entry (or as `byNarration` says). Openings are the master's
// opening balances plus the earlier lines, never the "Op.Bal" lines.
report::RowSource financialLedger(const Session& s, const FinLedgerRequest& request);

// The footer of the report type "Financial Ledger"; empty when none.
QString financialLedgerFooter(const Session& s);

// The codes of the accounts with at least one line of the request in its
// period, by code, each once.
QStringList financialLedgerAccounts(const Session& s, const FinLedgerRequest& request);

}  // namespace velto::accounts
