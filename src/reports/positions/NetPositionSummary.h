#pragma once

#include "PositionQuery.h"

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The choices of "Net Position Summary".
struct NetPositionSummaryRequest {
    enum class View { ClientWise, Consolidated, UserIdWise };
    View view = View::ClientWise;
    bool asOn = true;  // "As On"; else "Date Range"
    QString exchange;  // or "ALL"
    QDate dateFrom, dateTo, closingDate, expiry;
    QString group, client, branch, symbol, orgClientId;  // "Symbol" is a prefix
    bool firstBf = true;                                 // "Include First BF" (a range only)
    bool netSummary = false;                             // "Net Summary"
    bool includeBfCf = false;                            // "Include BF/CF"
};

// Per client, for the firm or per user id: each symbol and expiry's lots
// bought and sold at their net prices, the net position, its average, its
// closing rate and MTM, and the turnover; or, as a net summary, one line a
// code with its net lots and MTM. Values take the contract's multiplier.
// The own account of each exchange is left out.
PositionQuery netPositionSummary(const Session& session, const NetPositionSummaryRequest& request);

}  // namespace velto::reports::positions
