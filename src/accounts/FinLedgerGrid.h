#pragma once

#include "GridLines.h"
#include "common/Session.h"
#include "platform/reports/RowSource.h"

// The financial ledger as the grid of "Grid Report" lays it out: per client
// a heading, his lines with the running balance and his totals; after the
// last client the grand totals.
namespace velto::accounts {

inline constexpr int kLedgerGridColumns = 8;  // 0, the margin, to 7
inline constexpr int kLedgerGridHeaderRows = 5;

struct LedgerGridHeader {
    QString company;
    QString address;  // the company's address lines joined by ","
    QString heading;  // "Client Financial Ledger :01-04-2006 To 31-03-2007"
};

// The company's header rows and its period.
LedgerGridHeader ledgerGridHeader(const Session& s, const QDate& from, const QDate& to);

// Firms whose workbooks add up each client's lines themselves ("COR...",
// "YAV..."): their client totals go out as formulas.
bool ledgerTotalsAsFormulas(const QString& company);

// The header rows alone: company, address, heading, an empty row, the column headings.
QList<GridLine> ledgerGridHeaderLines(const LedgerGridHeader& header);

// Every row of the grid from its first header row, over rows of
// `financialLedger` (PARTY_CD, PAR_NAME, WDATE, NARR, BILLNO, CHQNO, DEBIT,
// CREDIT read by name) in client order. Totals add the lines as signed, as
// the running balance does and as the formula firms' workbooks sum them; a
// formula names the sheet rows its workbook holds them on, the grid's row r
// on sheet row r + 1 and its column c on sheet column c.
QList<GridLine> ledgerGridLines(const LedgerGridHeader& header, const report::RowSource& rows, bool formulas);

}  // namespace velto::accounts
