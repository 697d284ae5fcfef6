#pragma once

#include "PositionQuery.h"
#include "schema/Tables.h"

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// A trade book as the range positions read it: its trades, its closing
// prices and its contract-note register, and whether its quantities print
// in lots of the contract master (an empty or zero lot reading 1000).
struct RangeBook {
    schema::Table trades, prices, contractNotes;
    bool inLots = false;
};

struct RangeChoice {
    QString exchange;
    QDate from, to, closingDate;
    bool openOnly = false, zeroOnly = false;
};

// Per client and contract the trades that `conditions` choose (the trades
// as T) over the range, values with brokerage, the futures' exposure and
// MTM at the closing rate and the short options' exposure, and the client's
// charges of the range as the ledger holds them: the brokerage (credits of
// the service-tax account posted for him), the turnover tax (credits of the
// transaction-charge account), the stamp lines of his contract notes and
// his transaction tax, each summed once per client and repeated on every
// row of his. A client missing from the master is left out. Ordered by client.
PositionQuery rangePositions(const Session& session, const RangeBook& book, const RangeChoice& choice,
                             const SqlText& conditions);

}  // namespace velto::reports::positions
