#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The voucher log screen's three views: the change log of voucher lines, the
// register of released bank and cash vouchers with their reconciliation
// dates, and the bank register kept for SEBI's inspectors with opening and
// running balances. They only read.
namespace velto::accounts {

struct VoucherLogFilter {
    QDate from = {};
    QDate to = {};
    QString voucherNo = {};                  // matched in capitals; empty: every voucher
    QString status = QStringLiteral("ALL");  // change log: "ADD", "CHANGE", "DELETE" or "ALL"
    QString bankCode = {};                   // registers: one bank or cash account; empty: all
};

// Vou. Date, Bill No, Code, Debit, Credit, Cheque No, Userid, Status, Change
// Date, Change Time, Change IP, Exchange; by change date and time.
QList<QStringList> voucherChangeLog(const Session& s, const VoucherLogFilter& filter);

// Date, Voucher, Bank Code, Bank Name, Exch, Branch, Cheque, A/C Code, A/C
// Name, Narration, Receipts, Payments, Created By, Last Modified by, Reco
// Date, Exchange: each released voucher line once, with the reconciliation
// date of its own bank line (the latest, should there be several).
QList<QStringList> bankLogRegister(const Session& s, const VoucherLogFilter& filter);

struct SebiRegisterRow {
    QString bankCode;
    QString bankName;
    QDate date;
    QString voucherNo;  // "0OPN" for the opening row
    QString cheque;
    QString accountCode;
    QString accountName;
    QString narration;
    qint64 receiptsPaise = 0;
    qint64 paymentsPaise = 0;
    qint64 runningPaise = 0;  // payments less receipts so far in the account
    bool opening = false;
    bool operator==(const SebiRegisterRow&) const = default;
};

// Per bank account its opening row first (at the first date), then its
// ledger lines by date and voucher number, the running balance over them.
QList<SebiRegisterRow> sebiBankRegister(const Session& s, const VoucherLogFilter& filter);

// The register's text file: the company's name, the heading line, one line a
// row; Windows-1252, CR LF, fields holding a comma, a quote or a line break
// quoted, amounts as plain numbers.
void writeSebiRegisterFile(const QString& path, const QString& companyName, const QList<SebiRegisterRow>& rows);

// The title the file is exported under for a bank code ("All" for every
// account): "<code>_Log Register SEBI".
QString sebiRegisterTitle(const QString& bankCode);

// Whether `code` is a bank or cash account (its group "Current…", its
// sub-group beginning "B" or "C"): the code the registers take. Its name
// when it is one.
std::optional<QString> bankOrCashAccountName(const Session& s, const QString& code);

// The bank and cash accounts by name (code, name): of a "Current…" group and
// a sub-group that begins as a voucher type's description does.
QList<std::pair<QString, QString>> bankAndCashAccounts(const Session& s);

}  // namespace velto::accounts
