#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <memory>

namespace velto::accounts {

// The three forms of the session's last interest calculation.
enum class InterestForm {
    Detail,        // "Branch/Client wise Detail", layout RptInt
    Summary,       // "Branch/Client wise Summary", layout RptIntSumm
    Consolidated,  // "Branch/Date wise Consolidated", layout RptIntDyBr
};

// 60 lines a page at 12 characters an inch: "&Dos Print".
inline constexpr report::TextExport kInterestText{.linesPerPage = 60, .charactersPerInch = 12};

// The form's rows, branch by branch. Detail and summary: each client-day
// with a balance (branchind, brname, code, name, dt, bal, runbal, intt,
// secvalue, penper: the screen's rate where the row has none); names from
// the masters. Consolidated: each branch and day with its summed balances
// and the interest on a net debit at the screen's rate (branchind, DT,
// BALANCE, RUNBAL, INTT).
report::RowSource interestReportRows(const Session& s, InterestForm form, double rate);

// The form laid out, headed "Interest From <from> To <to>" (detail and
// summary) or "Penalty (%)  <rate as typed>" (consolidated).
std::shared_ptr<report::Report> interestReport(const Session& s, InterestForm form, const QString& fromText,
                                               const QString& toText, const QString& rateText);

}  // namespace velto::accounts
