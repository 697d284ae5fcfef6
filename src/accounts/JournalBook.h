#pragma once

#include "common/Session.h"
#include "platform/reports/RowSource.h"

#include <QDate>

// The journal voucher book: the journal lines of the ledger ("Old", layout
// JBook) or the numbered journal vouchers of the voucher file ("New",
// layout JBook_new).
namespace velto::accounts {

struct JournalBookRequest {
    bool newFormat = false;
    bool byDate = false;  // "Old": by date, else by account code
    QString exchange;
    QDate from, to;
    QString voucherNo;  // exactly as typed; empty: every voucher
};

report::RowSource journalBook(const Session& s, const JournalBookRequest& request);

// "01-Apr-2024 To 31-Mar-2025": the period text of both layouts.
QString journalBookPeriod(const QDate& from, const QDate& to);

}  // namespace velto::accounts
