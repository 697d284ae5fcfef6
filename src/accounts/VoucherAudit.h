#pragma once

#include "common/LedgerPosting.h"
#include "common/Session.h"

#include <optional>

namespace velto::accounts {

// One row of the voucher file's audit log (VOUFILE_LOG).
struct AuditRow {
    QString exchange;
    QDate date;  // WDATE
    QString billNo;
    QString account;
    QString narration;
    double debit = 0;
    double credit = 0;
    double controlNo = 0;
    QString settlement;
    QDate valueDate;
    QString userId;
    QString chequeNo;
    QString accountNo;  // ACNO
};

// Writes the rows under one status ("ADD", "CHANGE", "DELETE"), stamped with
// the server's date and time of the event (`at`, else read now) and this
// workstation's address.
void writeAudit(const Session& s, const QString& status, const QList<AuditRow>& rows, const QDateTime& at = {});

// The "ADD" rows of a release: one per ledger line written, as written.
QList<AuditRow> auditRowsOf(const LedgerEntry& posted);

// The stored lines that `where` picks (its values bound from `params`), as
// rows of the log by the session's user, to be logged "DELETE" before they
// are removed: from the voucher file (an unposted voucher) or from the
// ledger (a released one).
QList<AuditRow> storedVoucherLines(const Session& s, const QString& where, const db::Params& params);
QList<AuditRow> storedLedgerLines(const Session& s, const QString& where, const db::Params& params);

// What a change did to a released line's account and amounts, as the field
// change log (VOU_LOG) keeps it; nothing when neither changed.
struct FieldChange {
    QString fields;    // CHNGFIELD: " Client", ": Debit", ": Credit" in this order
    QString before;    // CHNGITEM
    QString after;     // CHNGTO
    QString original;  // ORIGINAL_DATA: "C001  : 1000 : 0"
};
std::optional<FieldChange> fieldChange(const QString& storedAccount, double storedDebit, double storedCredit,
                                       const QString& account, double debit, double credit);

// The voucher's key in the field change log.
struct ChangedVoucher {
    QString exchange;
    QDate date;
    double controlNo = 0;
    QString voucherNo;
};
void writeFieldChange(const Session& s, const ChangedVoucher& voucher, const FieldChange& change);

}  // namespace velto::accounts
