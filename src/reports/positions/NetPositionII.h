#pragma once

#include "PositionQuery.h"
#include "TradeSelection.h"

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The choices of "Clientwise Net Position-II".
struct NetPositionIIRequest {
    QString exchange;
    bool asOn = true;   // "As on date"; else "Date Range"
    QDate dateFrom;     // "Business Date(Fr)": the as-on day or the first day
    QDate dateTo;       // "Date(To)"
    QDate closingDate;  // "Clos. Price Date"
    QDate expiry;       // "Expiry" (a range only)
    QString client;     // empty: every client
    InstrumentKind kind = InstrumentKind::Both;
    bool includeBfCf = false;  // "Include BF/CF Transactions"
    bool openOnly = false;     // "Open Position only"
};

// Per client and contract the position held on the as-on day: quantities as
// the trades store them, values with brokerage, the exposure and MTM at the
// closing rate, brokerage, its service tax, turnover and the client's
// transaction-fee rate.
PositionQuery netPositionIIAsOn(const Session& session, const NetPositionIIRequest& request);

// Per client and contract the trades of the period in lots, values with
// brokerage, exposure and MTM of the futures, and the client's charges of
// the period as the ledger holds them, repeated on each of his rows.
PositionQuery netPositionIIRange(const Session& session, const NetPositionIIRequest& request);

// The query of the request's mode.
PositionQuery netPositionII(const Session& session, const NetPositionIIRequest& request);

}  // namespace velto::reports::positions
