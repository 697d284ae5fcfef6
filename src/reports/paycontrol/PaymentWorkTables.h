#pragma once

#include "PaymentControl.h"

#include <vector>

namespace velto::reports::paycontrol {

// The session's own work tables: older versions kept one pair per schema,
// which every workstation dropped and remade under the others' feet.
inline const QString kRunningBalances = QStringLiteral("RUNBAL_RIR");
inline const QString kDueDates = QStringLiteral("DRDUEDATE_RIR");

// The bill codes whose ledger lines are the bills' profit and loss
// (`profitLoss`), else the day's MTM bills.
QStringList billCodes(const PaymentControlRequest& r, bool profitLoss);
// "(?, ?, ...)" for `codes`, which go into `params` in their order.
QString inList(const QStringList& codes, db::Params& params);

// A figure of the client's own ledger: the lines `lines` (over the ledger
// `t` and its exchange's parameters `a`, marked with `params`) are summed
// per debtor and day into the running balances, and the report sums those
// days up to `upTo` (every day when it is not valid).
struct LedgerRule {
    QString column, lines;
    db::Params params;
    QDate upTo;
};
std::vector<LedgerRule> ledgerRules(const PaymentControlRequest& r);

// Remakes the work tables for the request's exchange, client and branch:
// each debtor's running ledger balance by day, with the day's sums of the
// ledger rules, from one pass over the ledger; and for the standard report,
// for each debtor now in debit, the first day of his current run of debit.
void refreshWorkTables(const Session& s, const PaymentControlRequest& r);

}  // namespace velto::reports::paycontrol
