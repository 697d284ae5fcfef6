#pragma once

#include "TradeScope.h"
#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::trades {

// One pair of the trade-ignore list: a trading member's exchange client code
// whose trades of the exchange are never booked.
struct TradeIgnoreEntry {
    QString tmid;
    QString code;
    QString exchange;  // empty: a row that no import matches
};

// The trade-ignore list TRADEIGNORE: pairs are added from its screen and
// taken out of the BSE readers' staged rows before validation.
class TradeIgnoreList {
public:
    explicit TradeIgnoreList(Session& s) : s_(s) {}

    // Adds the pair unless the list holds it already (values as typed);
    // "Updated Successfully", or why nothing was saved.
    RunResult save(const TradeIgnoreEntry& entry);

    // Inside the import's transaction: removes the staged rows of the scope
    // whose TMID and ORGCLIENTID are a pair of the list for the scope's
    // exchange. Answers the rows removed.
    static qint64 dropIgnoredTrades(const Session& s, const TradeScope& scope);

private:
    Session& s_;
};

}  // namespace velto::trades
