#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

struct BillSetup;

// What a set-based build wrote, and whom it could not bill as the masters stand.
struct DayBillsOutcome {
    qint64 bills = 0;
    // Clients with trades and no settings row for the exchange: billed with
    // empty settings, and named so that the posting can say so.
    QStringList withoutSettings;
    // Clients with trades whom the client master lacks: no bill.
    QStringList notInMaster;
};

// The bills of one trading day, exchange and bill type for every client
// (`client` empty) or one client with a trade of the bill's set, of any
// status (none for a client whose day holds only other bills), in a fixed
// number of statements: the
// scrip-wise detail rebuilt, the bills of the scope replaced, one aggregate
// of the day's trades and earlier bills per client read forward, each
// client's bill worked out by dayBill, the rows written to the session's
// work table through the bulk loader and moved into CUBILL by one insert.
// The one builder of bills: the posting windows, the range posting and the
// daily batch all come here, so a client's bill never depends on the path
// that posted it. `staxOnTurnoverTax`: the exchange's switch for service
// tax on the turnover tax, which the client's own STAXTURNFLAG can only
// turn off. Runs inside the caller's transaction and never ends it.
DayBillsOutcome BuildBillsAll(Session& s, const BillSetup& setup, const QString& client, BillType type,
                              const QDate& billDate, bool staxOnTurnoverTax);

}  // namespace velto::billing
