#pragma once

#include "DebtorsLists.h"
#include "FinancialLedger.h"
#include "JournalBook.h"
#include "platform/reports/Report.h"

#include <memory>

// The printed reports of the ledgers and final accounts: each a named layout
// laid out on its data function's rows, with the company's heading.
namespace velto::accounts {

// 60 lines a page, 12 characters an inch; the age-wise list 15.
inline constexpr report::TextExport kLedgerText{.linesPerPage = 60, .charactersPerInch = 12};
inline constexpr report::TextExport kAgeWiseText{.linesPerPage = 60, .charactersPerInch = 15};

std::shared_ptr<report::Report> balanceSheetReport(const Session& s, const QString& exchange, const QDate& asOn);
std::shared_ptr<report::Report> profitLossReport(const Session& s, const QString& exchange, const QDate& asOn);
std::shared_ptr<report::Report> debtorsReport(const Session& s, const DebtorsRequest& request);
std::shared_ptr<report::Report> ageWiseReport(const Session& s, const AgeWiseRequest& request);
std::shared_ptr<report::Report> journalBookReport(const Session& s, const JournalBookRequest& request);
std::shared_ptr<report::Report> financialLedgerReport(const Session& s, const FinLedgerRequest& request);

}  // namespace velto::accounts
