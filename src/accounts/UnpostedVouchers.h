#pragma once

#include "VoucherRelease.h"

#include <optional>

namespace velto::accounts {

// What the release list shows, every value bound.
struct UnpostedFilter {
    QString exchange;
    QDate date;          // none: every date
    QString branchCode;  // BRANCHID
    QString typeCode;
    QString client;                                  // whole vouchers with a line of this account
    QString cheque;                                  // whole vouchers with a line of this cheque
    QString user;                                    // "All" or empty: every user
    QString orderBy = QStringLiteral("Voucher No");  // one of orderKeys()
    bool descending = false;
};

// One listed voucher line.
struct UnpostedLine {
    QVariant rowId;
    QString type;
    QDate date;
    QString code;
    QString name;  // the first 30 characters
    QString narration;
    QString cheque;
    double debit = 0;
    double credit = 0;
    QString userId;
    QString branch;
    QString series;
    double controlNo = 0;
    QString bankCash;
    QString exchange;
};

// The sort keys of the list, as its "Order By" box offers them.
QStringList orderKeys();

// The unreleased, uncancelled lines of the exchange whose account is in the
// party master, filtered and sorted.
QList<UnpostedLine> listUnposted(const Session& s, const UnpostedFilter& f);

// The voucher chosen in the list, as its selection boxes hold it.
struct ChosenVoucher {
    VoucherKey listed;  // its date as listed
    QDate releaseDate;  // the date to release it under (re-dated when it differs)
    QString series;
    QVariant singleLine;  // "Single Entry Release": the clicked line alone
};

// Releases the chosen voucher in one transaction: re-dated, or its one
// line moved to a new control number, then released as the exchange numbers
// its vouchers. Refused, nothing written, on a locked date (listed or new),
// a new date outside the financial year, a journal's single line, or a
// voucher released or cancelled meanwhile. Answers the number.
QString releaseChosen(Session& s, const ChosenVoucher& chosen);

// Release All: every listed voucher once, in control-number order, each in
// a transaction of its own, going on after a refused one.
struct ReleaseAllOutcome {
    QStringList released;  // the numbers given
    QStringList refused;   // "<control number>: <why>"
    ui::Message message() const;
};
ReleaseAllOutcome releaseAll(Session& s, const QList<UnpostedLine>& listed);

// Cancels the chosen voucher's unreleased lines of its listed date in one
// transaction, each logged "DELETE". Answers the lines cancelled.
int cancelVoucher(Session& s, const VoucherKey& listed);

}  // namespace velto::accounts
