#pragma once

#include "TrialRows.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::accounts {

// 60 lines a page at 15 characters an inch, on A3.
inline constexpr report::TextExport kTrialText{.linesPerPage = 60, .charactersPerInch = 15};

// The trial balance's rows as the layout TRIALRP reads them: EXCHANGE,
// REPTYPE ("ASON" or "RANGE"), FDATE, TDATE, CODE, NAME, OPBAL, DEBIT,
// CREDIT, GR, GR1, GR2, FINALDEBIT, FINALCREDIT.
report::RowSource trialBalanceData(const QList<TrialRow>& rows, const TrialRequest& r);

// The difference of the final columns, debit less credit: nil when the books balance.
Paise trialDifference(const QList<TrialRow>& rows);

// TRIALRP laid out on the rows by gr, gr1 and gr2, each group totalled, with
// the company, the period and the trial difference.
std::shared_ptr<report::Report> trialBalanceReport(const Session& s, const TrialRequest& r);

}  // namespace velto::accounts
