#pragma once

#include "TradeScope.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::trades {

// The brokerage recalculation a run asks for after its transaction (after an
// Admin NOTIS import of NSE): the exchange's trades of the date range, the
// new system, not all types in a single process, unattended.
struct BrokerageRecalculationRequest {
    QString exchange;
    QDate from, to;
    bool newSystem1 = true;
    bool allTypeSingleProcess = false;
    bool unattended = true;
};
using BrokerageRecalculation = std::function<void(Session&, const BrokerageRecalculationRequest&)>;

// The pricing of an import's waiting trades, every known client's at once,
// inside the import's transaction, once validation has given them their
// clients and contracts and before they move into the trade book, which
// takes their brokerage along. `prepare` makes the session's work tables
// before the transaction opens.
struct ImportBrokerage {
    std::function<void(Session&)> prepare;
    std::function<void(Session&, const TradeScope&)> price;
    explicit operator bool() const { return bool(price); }
};

// The brokerage subsystem lies above this one: the program attaches its
// routines here. While nothing is attached, the recalculation does not run
// and imported trades stay unpriced, to be priced by the recalculation.
void setBrokerageRecalculation(BrokerageRecalculation hook);
void setImportBrokerage(ImportBrokerage hook);
const BrokerageRecalculation& brokerageRecalculation();
const ImportBrokerage& importBrokerage();

}  // namespace velto::trades
