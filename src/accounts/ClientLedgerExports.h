#pragma once

#include "ClientLedger.h"
#include "FinancialLedger.h"

// The client ledger on paper and in a spreadsheet.
namespace velto::accounts {

// The printed ledger of what the screen shows: its account, period,
// exchange, entry kind (as a report code), narration and switches.
FinLedgerRequest printedClientLedger(const ClientLedgerRequest& request);

// "<code>_FinLedger": the title the client's ledger workbook is exported
// under, an Excel workbook named for what it is (older versions called it
// .xls, which strict readers refuse for an xlsx inside): the company, period
// and client titles, the headings, an opening row ("O" as its value date) and
// the lines with the running balance. Empty for a code that cannot name a file.
QString clientLedgerSheetTitle(const QString& client);
void exportClientLedgerSheet(const Session& s, const ClientLedgerRequest& request, const QString& clientName,
                             const QString& path);

}  // namespace velto::accounts
