#pragma once

#include "PaymentControl.h"

namespace velto::reports::paycontrol {

// The session's own work tables: older versions kept one pair per schema,
// which every workstation dropped and remade under the others' feet.
inline const QString kRunningBalances = QStringLiteral("RUNBAL_RIR");
inline const QString kDueDates = QStringLiteral("DRDUEDATE_RIR");

// Remakes both work tables for the request's exchange, client and branch:
// each debtor's running ledger balance by day, and for each debtor now in
// debit the first day of his current run of debit.
void refreshDueDates(const Session& s, const PaymentControlRequest& r);

}  // namespace velto::reports::paycontrol
