#pragma once

#include "Voucher.h"
#include "VoucherAudit.h"
#include "VoucherParties.h"
#include "VoucherType.h"

#include "common/Session.h"

#include <QDateTime>

namespace velto::accounts {

// The values every line of a voucher repeats, in their stored form.
struct VoucherHeader {
    VoucherType type;
    QString exchange;
    QDate date;
    QVariant billDate;  // NULL when none
    QDateTime now;      // ENTRYDATE
    double controlNo = 0;
    QString number = QStringLiteral("UnPosted");
    QVariant releasedAt;  // RELDATE, kept by a rewrite
    QString bankCash;     // payments and receipts
    QString branch;
    QString settlement;  // "N" when none was given
    QString series;
    QString reason;  // its code: the first three characters of the chosen entry
    QString instrumentType;
    QString brokerageFlag;        // journals: "B", "S" or empty
    bool narrationTwice = false;  // NARR1 repeats each line's narration (imported bank vouchers)
};

// A tested voucher ready to be written.
struct NewVoucher {
    VoucherHeader header;
    QList<VoucherLine> lines;
};

// The header of a tested voucher (checkVoucher passed) of `type`.
VoucherHeader headerOf(const Session& s, const Voucher& v, const VoucherType& type);

// A line's amounts and cheque as stored (tested cells).
double debitOf(const VoucherLine& line);
double creditOf(const VoucherLine& line);
int chequeNumberOf(const VoucherLine& line);

// Inserts the lines into the voucher file, in their order: a payment keeps
// no credit, a receipt no debit.
void insertVoucherRows(const Session& s, const VoucherHeader& h, const QList<VoucherLine>& lines);
// The same for many vouchers, in a fixed number of statements per few
// hundred lines.
void insertVoucherRows(const Session& s, const QList<NewVoucher>& vouchers);

// The log row of a line saved or changed: its amounts as typed, valued the
// day of the event.
AuditRow auditRowOf(const Session& s, const VoucherHeader& h, const VoucherLine& line);

// Marks the cheques of a bank payment's lines issued in the register, each
// to its account's name in `parties`.
void issueCheques(const Session& s, const VoucherHeader& h, const QList<VoucherLine>& lines,
                  const QHash<QString, VoucherParty>& parties);
// The same for many vouchers: one step of the register per bank account and day.
void issueCheques(const Session& s, const QList<NewVoucher>& vouchers, const QHash<QString, VoucherParty>& parties);

}  // namespace velto::accounts
