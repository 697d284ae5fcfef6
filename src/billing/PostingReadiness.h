#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::billing {

// What "Bill Posting (Date Range)" asks of the days before it posts them.
struct ReadinessRequest {
    QString exchange;
    QDate from, to;
    bool checkBlankCodes = true;    // "Check Blank Codes"
    bool checkClosingRates = true;  // "Check Closing Rates"
};

// One calendar day of the range and whether its bills can be run.
struct ReadinessDay {
    QDate day;
    bool sunday = false;
    bool holiday = false;
    bool blankCodes = false;
    bool closingRates = false;  // a price the day's bills need is missing
    bool billing = false;
    // Futures expire on the day: the day also gets its expiry bills.
    bool expiry = false;
};

// The readiness of every calendar day from `from` to `to` (none when `to`
// is before `from`), read with the same few grouped statements for a day
// or a month. A special trading session on a Sunday or a holiday is a
// working day, as the bill run bills it: left out, the next day would
// bring forward positions from a session never posted.
//
// A day is an expiry day when a trade of the day is in a contract expiring
// on it, or when a future of the exchange in the contract master expires on
// it: positions carried into their expiry without a trade of the day must
// be closed out all the same. The closing prices are matched as the bill
// run's own check matches them, contract by contract, so that a day the
// grid lets through is a day the run can price.
QList<ReadinessDay> postingReadiness(Session& s, const ReadinessRequest& request);

}  // namespace velto::billing
