#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::trades {

// A day's trade book on one exchange, read only, for the staff to see what
// the import booked and what each client's brokerage came to.
struct TradeBookRequest {
    QString exchange;
    QDate day;
    QString client;  // empty: every client
};

// A statement and its values, to fill a grid from.
struct TradeBookQuery {
    QString sql;
    db::Params params;
};

// One row a client: code, name, trades, units bought, units sold, value
// traded, brokerage; by code.
TradeBookQuery clientTotals(const Session& s, const TradeBookRequest& request);
// One row a trade (a trade split by the same-day pass is its two rows):
// client, trade number, time, contract, option type, strike, "Buy" or
// "Sell", units, price, net price, brokerage; by client and serial.
TradeBookQuery dayTrades(const Session& s, const TradeBookRequest& request);

}  // namespace velto::trades
