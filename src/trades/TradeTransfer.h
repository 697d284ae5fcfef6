#pragma once

#include "FirmVariants.h"
#include "TradeScope.h"

#include <functional>

namespace velto::trades {

struct TransferCounts {
    qint64 taken = 0;          // staged rows moved into the books
    qint64 waiting = 0;        // staged rows no step took: they stay waiting
    QStringList waitingCodes;  // their client codes, for "Missing Codes/TM"
};

// Moves the scope's validated rows into the trade book (own trades and their
// mirror rows on the counter account) and the custodial trade book, one
// INSERT ... SELECT per row kind with serials drawn in the statement, marks
// what it took, and stamps the rows it inserted with GST state codes, the
// cross pairs' reference price and, for one firm, the terminal's remark.
// Older versions marked every waiting row as transferred, also those no step
// took (a custodial-routing client without settings, an old-variant row
// without member id): those rows now stay waiting and are counted. Rows
// skipped by design (status "17" or "19", ignored users) are marked.
class TradeTransfer {
public:
    TradeTransfer(Session& s, const FirmVariants& variants, std::function<void(const QString&)> caption = {});

    // TransferImportedTrades: `counterCode` takes the mirror rows without a
    // reverse code; `ownTmId` is the member's own trading-member id.
    TransferCounts transfer(const TradeScope& scope, const QString& counterCode, const QString& ownTmId);
    // TransferImportedTradesOld, the user-id-wise transfer.
    TransferCounts transferOld(const TradeScope& scope, const QString& counterCode, const QString& ownTmId);

private:
    struct Filters;
    TransferCounts run(const TradeScope& scope, const QString& counterCode, const QString& ownTmId, bool old);
    qint64 insert(const QString& book, const QList<std::pair<QString, QString>>& columns,
                  const db::Params& selectParams, const QString& from, const db::Params& fromParams);
    void stampInserted(const TradeScope& scope, qint64 lastRowId);

    Session& s_;
    FirmVariants variants_;
    std::function<void(const QString&)> caption_;
};

}  // namespace velto::trades
