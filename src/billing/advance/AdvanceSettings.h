#pragma once

#include "common/Session.h"

#include <QString>

namespace velto::billing {

// The firm's advance brokerage settings (ADVANCEBROK_FIXES), one row.
struct AdvanceSettings {
    QString groupCode;                                 // GROUPCODE: the main group picked
    QString subGroup;                                  // GROUPLEVEL1: the sub-group picked under it
    QString transferCredit, transferDebit, forfeited;  // BROKPOSTCREDITNARR, BROKPOSTDEBITNARR, FORFEITEDNARR
    QString renewalCredit, renewalDebit;               // JVCREDITNARR, JVDEBITNARR
    QString postingType = QStringLiteral("DAILY");     // "DAILY" or "MONTHLY"
    QString voucherType = QStringLiteral("3");         // "1", "2" or "3"
    QString serviceTaxOnBrokerage = QStringLiteral("Y");
    QString autoRenew = QStringLiteral("Y");

    // The first row; nothing when the table has none.
    static std::optional<AdvanceSettings> read(const Session& s);
    // Replaces the table's rows by this one, in one transaction.
    void save(const Session& s) const;
};

}  // namespace velto::billing
