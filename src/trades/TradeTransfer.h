#pragma once

#include "FirmVariants.h"
#include "TradeScope.h"
#include "ValidationResult.h"

#include <functional>

namespace velto::trades {

struct TransferCounts {
    qint64 taken = 0;          // staged rows moved into the books
    qint64 waiting = 0;        // staged rows no step took: they stay waiting
    QStringList waitingCodes;  // their client codes, for "Missing Codes/TM"
};

// How a transfer ended: every row taken, or some left waiting ("... Transfer
// is Incomplete", with their codes).
ValidationResult transferOutcome(const TransferCounts& counts);

// Moves the scope's validated rows into the trade book (own trades and their
// mirror rows on the counter account) and the custodial trade book, one
// INSERT ... SELECT per row kind with serials drawn in the statement, and
// marks what it took. The trade-book rows it writes carry their GST state
// codes, the cross pairs' reference price and, for one firm, the terminal's
// remark from the start: older versions stamped every trade of the day
// afterwards, also rows of other imports and other workstations. Older
// versions also marked every waiting row as transferred, also those no step
// took (a custodial-routing client without settings, an old-variant row
// without member id): those rows now stay waiting and are counted. Rows
// skipped by design (status "17" or "19", ignored users) are marked.
class TradeTransfer {
public:
    TradeTransfer(Session& s, const FirmVariants& variants, std::function<void(const QString&)> caption = {});

    // Before the transaction: the session's work table of the clients.
    static void prepare(const Session& s);

    // TransferImportedTrades: `counterCode` takes the mirror rows without a
    // reverse code; `ownTmId` is the member's own trading-member id.
    TransferCounts transfer(const TradeScope& scope, const QString& counterCode, const QString& ownTmId);
    // TransferImportedTradesOld, the user-id-wise transfer.
    TransferCounts transferOld(const TradeScope& scope, const QString& counterCode, const QString& ownTmId);

private:
    TransferCounts run(const TradeScope& scope, const QString& counterCode, const QString& ownTmId, bool old);

    Session& s_;
    FirmVariants variants_;
    std::function<void(const QString&)> caption_;
};

}  // namespace velto::trades
