#pragma once

#include "StatusLine.h"
#include "schema/Step.h"

#include <QColor>

namespace velto::shell {

// The demo company's name as its creation stores it. The demo's day posts
// its open options' mark-to-market, so its firm sees "Option MTM Posting"
// as the customers that post it do: the day the manual walks by hand is
// then the day its batch takes in.
inline constexpr const char* kDemoCompanyName = "VELTO DEMO CURRENCY BROKING LTD";

// What the start-up leaves for the main window to show.
struct CompanyContext {
    bool companyRead = false;  // the parameter table has a row; the rest below is set
    QString aboutName;         // company name
    QString aboutAddress;      // the four address lines
    QString yearPanel;         // "F Year : 01-04-2024 To 31-03-2025"
    QString databasePanel;     // "DB Name : <data source>"
    BillDeletionLine status;
    QColor background;
    bool supportBlockVisible = true;
    QString caption;
    QStringList exchanges;
    QString defaultExchange;
    bool accountsInSysadm = false;  // ledger tables in "SYSADM": voucher and bank entries hidden
    bool optionMtmPosting = false;  // the customers that see "Option MTM Posting"
    // What the declared steps noted of the stored data (rows repaired, a key
    // that waits for rows to be merged): shown once the company is set up.
    QStringList repairs;
    // What is wrong with the company's server until somebody mends it (the
    // program's own account holding rights it must not): said at every start.
    QStringList warnings;
};

// The start-up sequence of a company selection, on the open connection:
// schema repairs, the separate NSE database, the menu-name repair, the
// company row into the program-wide variables, the session context, the
// client change log and colour tables, the copy of the parameter table.
// A NULL company name reads as empty; a colour table without a row in use
// gives the default colour.
// Then the steps the program's subsystems declare (`declared`), once the
// ledger's owner is known.
CompanyContext runStartUp(Session& s, const QList<schema::Step>& declared = {});

}  // namespace velto::shell
