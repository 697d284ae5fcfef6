#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>

namespace velto::clients {

// Whom the client profile shows: the clients with settings on `exchange`,
// opened from `dateFrom` to `dateTo` (applied when both are days) with codes
// from `clientFrom` to `clientTo` (applied when both are given).
struct ClientProfileRequest {
    QString exchange;
    QDate dateFrom, dateTo;
    QString clientFrom, clientTo;
};

// The profile's columns, in the order the layouts take them. The second
// telephone column is PHNOS1 and the second brokerage pair FIXEDBROK1 and
// FIXMIN1.
QStringList clientProfileFields();

// The range profile: each client once, with his open-ended "NN" slab rows of
// all instruments on the exchange, the first pair from his first such row by
// its first day and the second pair from the next (empty when he has one); a
// client without such a row is left out.
report::ReportData clientProfileRows(const Session& s, const ClientProfileRequest& request);

// One client's profile, as his welcome letter carries it: his open-ended
// "NN" slab rows of any instrument, the brokerage empty without one; CITY,
// AC_BSE, MICRNO and IFSC are left empty. No row when he has no settings on
// the exchange.
report::ReportData clientProfileOf(const Session& s, const ClientProfileRequest& request, const QString& client);

// The profile laid out: the site's "RirClientProfile.json" when the
// application folder holds one, else the built-in layout.
report::Report clientProfileReport(report::ReportData data);

}  // namespace velto::clients
