#pragma once

#include "Balances.h"

#include <QDate>
#include <functional>
#include <optional>

// The ledger of one account over a period as the client ledger shows it:
// opening, lines with the running balance, totals, closing and the balances
// of the client's margin accounts and unreleased vouchers.
namespace velto::accounts {

struct ClientLedgerRequest {
    QString client;
    QDate from, to;
    QString exchange = QStringLiteral("All");
    QString selection;            // entry kind ("Daily MTM Bills"...); empty or "All": every line
    QString order;                // "Date", "Narration", "Bill No", "Value Date"; empty: as entered
    QString narration;            // lines whose narration begins so, in capitals
    bool realDate = false;        // "On Real Date Basis": lines and opening by REALDATE, else WDATE
    bool includeSibling = false;  // "Include NSE Cash"
    bool showMargin = false;
    bool excludeOptMtm = false;
    bool ignoreOpening = false;
    bool unreleasedVouchers = false;
};

// Where a line comes from: only local lines are ledger rows a drill may read back.
enum class LineSource { Local = 0, Sibling = 1, Unreleased = 2 };

struct ClientLedgerLine {
    QDate date;  // posting date; an unreleased voucher's date
    QString narration, billNo, chequeNo;
    QDate valueDate;
    Paise debit, credit, balance;  // balance: running, after this line
    LineSource source = LineSource::Local;
    qint64 rowId = 0;  // ROW_ID in its source
    QString trnType, exchange, userId;
    bool bold = false;  // opens a voucher or a bill
};

struct ClientLedgerSummary {
    Paise opening, debit, credit, closing;
    Paise dailyMargin, cashMargin, mtm;  // balances of the client's margin and MTM accounts
    Paise withMargins;                   // closing plus the two margin accounts
    Paise unreleased;                    // the client's vouchers not yet released
    bool siblingUsed = false;
    int lines = 0;
};

// What a drill-down reads back of a local ledger line.
struct LedgerLineDocument {
    QString billNo, exchange, userId;
    double controlNo = 0;
};
std::optional<LedgerLineDocument> readLedgerLine(const Session& s, qint64 rowId);

// Reads the figures first, then streams the lines in order to `line`.
ClientLedgerSummary showClientLedger(const Session& s, const ClientLedgerRequest& request,
                                     const std::function<void(const ClientLedgerLine&)>& line);

}  // namespace velto::accounts
