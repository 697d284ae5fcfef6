#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::accounts {

// Which changes of the field log to list.
struct VoucherLogRequest {
    bool byChangeDate = false;  // the range applies to the day of the change, not of the voucher
    QDate from;
    QDate to;           // either missing: nothing is listed
    QString voucherNo;  // optional, any letter case
};

// One change of a voucher line, as the log keeps it.
struct VoucherLogRow {
    QString exchange;
    QDate voucherDate;
    QString voucherNo;
    QString fields;  // the changed fields, joined by colons
    QString before;
    QString after;
    QDate changeDate;
    QString changeTime;
    QString user;
    QString original;  // the line before the change: code, debit, credit
};

// The changes of the range: by a voucher-date range in the order they were
// made, by a change-date range in voucher-date order.
QList<VoucherLogRow> voucherLogRows(const Session& s, const VoucherLogRequest& r);

// The earliest voucher date of the log; invalid when it is empty.
QDate firstLoggedVoucherDate(const Session& s);

}  // namespace velto::accounts
