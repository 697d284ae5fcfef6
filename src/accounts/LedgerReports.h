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

// The printers the ledger reports are directed to when installed (see
// report::choosePrinter); the age-wise list also takes the plotter.
inline const QStringList kDotMatrixPrinters{QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"),
                                            QStringLiteral("Epson LQ-2070 ESC/P 2"),
                                            QStringLiteral("Epson LQ-1070 ESC/P 2")};
inline const QStringList kAgeWisePrinters{
    QStringLiteral("EPSON LQ-2090 ESC/P 2 Ver 2.0"), QStringLiteral("Epson LQ-2070 ESC/P 2"),
    QStringLiteral("Hewlett-Packard HP-GL/2 Plotter"), QStringLiteral("Epson LQ-1070 ESC/P 2")};

std::shared_ptr<report::Report> balanceSheetReport(const Session& s, const QString& exchange, const QDate& asOn);
std::shared_ptr<report::Report> profitLossReport(const Session& s, const QString& exchange, const QDate& asOn);
std::shared_ptr<report::Report> debtorsReport(const Session& s, const DebtorsRequest& request);
std::shared_ptr<report::Report> ageWiseReport(const Session& s, const AgeWiseRequest& request);
std::shared_ptr<report::Report> journalBookReport(const Session& s, const JournalBookRequest& request);
std::shared_ptr<report::Report> financialLedgerReport(const Session& s, const FinLedgerRequest& request);

}  // namespace velto::accounts
