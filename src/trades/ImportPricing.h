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

// What prices an import's trades: handed to each run by whoever starts it
// (the program's windows through their registration, the batch, a test),
// for the brokerage subsystem lies above this one and builds it
// (brokerage::importPricing). A run handed none leaves its trades unpriced
// and recalculates nothing; the caller says so by writing `none()`.
struct ImportPricing {
    ImportBrokerage brokerage;             // inside the import's transaction
    BrokerageRecalculation recalculation;  // after an Admin NOTIS import of NSE
    static ImportPricing none() { return {}; }
};

}  // namespace velto::trades
