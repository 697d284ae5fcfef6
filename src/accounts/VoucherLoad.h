#pragma once

#include "Voucher.h"

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::accounts {

// A stored voucher as the entry screen loads it for a change: the voucher
// with its lines (each with the row identity of its voucher-file line when
// unposted, of its ledger line when released, in the order entered), and
// what the change needs to find it again.
struct LoadedVoucher {
    Voucher voucher;
    QString typeCode;
    QString number;  // "UnPosted" or the number it was released under
    bool posted = false;
    double controlNo = 0;
    QDate date;
    QString exchange;
    QString bankCashName;  // shown; the code travels in voucher.bankCashCode
    // What the stored voucher looked like when loaded: a change or delete
    // after another workstation's release, change or delete is refused.
    QString fingerprint;
};

// Loads the voucher `controlNo` of the exchange: unposted ones from the
// voucher file (`posted` false), released ones from the ledger under their
// number, without the bank or cash account's own lines. `typeText` names
// the type by its first letters ("JV...", "BPV..."), or "UnP..." to take it
// from the voucher file. Nothing when the voucher has no such lines.
std::optional<LoadedVoucher> loadVoucher(const Session& s, const QString& typeText, double controlNo, const QDate& date,
                                         const QString& number, bool posted, const QString& exchange);

// The stored state of the voucher a load saw (see LoadedVoucher::fingerprint).
QString voucherFingerprint(const Session& s, double controlNo, const QString& exchange);

}  // namespace velto::accounts
