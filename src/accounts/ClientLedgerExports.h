#pragma once

#include "ClientLedger.h"
#include "FinancialLedger.h"

// The client ledger on paper and in a spreadsheet.
namespace velto::accounts {

// The printed ledger of what the screen shows: its account, period,
// exchange, entry kind (as a report code), narration and switches.
FinLedgerRequest printedClientLedger(const ClientLedgerRequest& request);

// "<code>_FinLedger.xls" of the application folder (xlsx inside, as sites
// open it): the company, period and client titles, the headings, an opening
// row ("O" as its value date) and the lines with the running balance.
QString clientLedgerSheetFile(const QString& applicationFolder, const QString& client);
void exportClientLedgerSheet(const Session& s, const ClientLedgerRequest& request, const QString& clientName,
                             const QString& path);

}  // namespace velto::accounts
