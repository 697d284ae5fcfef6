#pragma once

#include "VoucherSheet.h"

#include "common/Session.h"

// The voucher sheets' import: each import's lines staged in VOU_BANK_IMP
// under a key of its own and checked, then turned into vouchers by Proceed
// and, where the firm releases at once, released into the ledger.
namespace velto::accounts {

// One row of a check list: the offending value, the reason and the line
// (LINENO + 1, or the voucher type for a series); all empty between checks.
struct CheckRow {
    QString value;
    QString reason;
    QString line;
    bool operator==(const CheckRow&) const = default;
};

struct VoucherImportRequest {
    QString path;
    SheetLayout layout = SheetLayout::Bank;
    bool includeBranch = false;
    QString previousRun;  // the screen's earlier sheet, emptied first
};

struct VoucherImportResult {
    int records = 0;
    qint64 firstTotalPaise = 0;   // "BPV Amount" or "JV Amount"
    qint64 secondTotalPaise = 0;  // "BRV Amount"
    QList<CheckRow> codes;        // "Missing Code/Disabled Code"
    QList<CheckRow> banks;        // "Missing Bank code/Inactive Exch"
    bool staged = false;          // the sheet waits for Proceed
    QString run;                  // its staging's key while it waits
    std::optional<ui::Message> message;
};

// Empties the earlier sheet's staging (committed), then reads, stages and
// checks the sheet in one transaction; a bad row or a failed check stages
// nothing.
VoucherImportResult importVoucherSheet(Session& s, const VoucherImportRequest& request);

// The run's staged lines as the data grid shows them: BANKCD, VOUDATE,
// CLIENTCODE, CHQNO, NARR, VOUTYPE, DEBIT, CREDIT, LINENO + 1.
QList<QStringList> stagedVoucherLines(const Session& s, const QString& run);

// The run's staged lines become vouchers, one per sheet row, their control
// numbers drawn in sheet order, and are released at once by series where
// NSE's parameters say so: one transaction. Any failure writes nothing and
// empties the run's staging. A sheet whose lines (cheque, date, client and
// amount) the vouchers hold already is posted only when asked again; one
// Proceed at a time in the company.
struct ProceedRequest {
    QString run;    // the import's staging
    QString sheet;  // its file, to name it
    bool postAgain = false;
};
struct ProceedResult {
    QStringList voucherNos;  // of the vouchers released
    int vouchers = 0;
    ui::Message message;
    // Nothing was written and the sheet waits: its lines are in the vouchers
    // already; Yes proceeds again with postAgain.
    std::optional<ui::Message> question;
};
ProceedResult proceedImportedVouchers(Session& s, const ProceedRequest& request);

// Empties the run's staging ("Exit").
void clearVoucherStaging(const Session& s, const QString& run);

// "XXX-SX" is exchange XXX; SETTNO keeps the segment's name ("NSE-SX" gives
// "NCUR", "BSE-SX" "BCUR", "MCX-SX" "MCUR", anything else itself).
QString exchangeOfCell(const QString& cell);
QString settlementOfCell(const QString& cell);

}  // namespace velto::accounts
