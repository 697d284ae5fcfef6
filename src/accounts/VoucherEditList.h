#pragma once

#include "common/Session.h"

#include <QDate>

// The pick list through which voucher entry brings a voucher back for change.
namespace velto::accounts {

struct EditListRequest {
    QString exchange = {};
    QDate date = {};
    QString type = {};    // "BPV", "BRV", "CPV", "CRV", "JV"; empty: every type
    QString number = {};  // released vouchers of one type only
    bool unpostedOnly = false;
};

// One listed line: Account Description, narration, the voucher number
// ("UnPosted" for an unreleased one), cheque, debit, credit, control number.
struct EditListLine {
    QString accountName;
    QString narration;
    QString number;
    QString cheque;
    QString debit;
    QString credit;
    double controlNo = 0;
};

// Unreleased lines from the voucher file, or released ones from the ledger
// without a bank or cash voucher's own bank or cash line.
QList<EditListLine> voucherEditList(const Session& s, const EditListRequest& request);

}  // namespace velto::accounts
