#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>

namespace velto::clients {

// The filters of the client master printout; blank ones do not apply.
struct ClientListingFilters {
    QString exchange;        // "BOTH": every exchange
    QDate dateFrom, dateTo;  // the opening days, when both are days
    QString branch, groupClient;
    QString accountGroup = QStringLiteral("Sundry Debtors/Creditors");
};

// The further fields of the detail listing; an unticked one is an empty column.
struct ClientListingFields {
    bool address = false, phone = false, email = false, branch = false, group = false, opened = false, uciCode = false,
         pan = false, openingBalance = false, brokerage = false;
    static ClientListingFields all();
};

// The summary listing (par_code, par_name, Address, phnos, Btype, Btype1,
// Fixbrok, fmin, itaxno, introdate): a row per open slab of the client
// (SLBTO 31-12-2050; of the chosen exchange), one row of "Not Def" and 0 for
// a client without one when every exchange is listed.
report::ReportData clientListingSummary(const Session& s, const ClientListingFilters& filters);

// The detail listing's fifteen columns, a row per settings row and open slab.
report::ReportData clientListingDetail(const Session& s, const ClientListingFilters& filters,
                                       const ClientListingFields& fields);

// "ClientList" with the summary rows; "ClientListDetail" with the detail ones.
report::Report clientListingReport(report::ReportData data, bool detail);

}  // namespace velto::clients
