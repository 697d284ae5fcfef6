#pragma once

#include "DeliveryGainReports.h"

#include <algorithm>

namespace velto::reports::fifo {

// A price of the work (alias J) in rupees at a reference rate (1 for a
// rupee pair), to 4 decimals: the net price, or the trade price.
QString rupeePrice(const db::Dialect& d, bool tradePrice, const QString& rate);

// What the delivery-gain reports compute alike from the work (alias J):
// eight sums over a group of its rows, in this order: the jobbing quantity
// bought, its buy value, its sale value and profit, the open quantity, its
// cost, its value at the closing price (alias r) and the turnover. Values
// are in rupees: a trade at its own reference rate, the open quantity at the
// closing day's (alias f).
QString deliveryGainSums(const db::Dialect& d, bool tradePrice);

// The work joined to the closing prices and reference rates of the request's
// day and exchange, every row kept without one.
QString pricedWork(const Session& s, const DeliveryGainReportRequest& r, db::Params& params);

// Each client's lines (in client order, each line's `client`) laid out alone by `lay(first, last)`.
template <typename Line, typename Lay>
std::vector<ClientReport> eachClientAlone(const std::vector<Line>& lines, Lay lay) {
    std::vector<ClientReport> reports;
    for (auto first = lines.begin(); first != lines.end();) {
        auto last = std::find_if(first, lines.end(), [&](const Line& l) { return l.client != first->client; });
        reports.push_back({first->client, lay(first, last)});
        first = last;
    }
    return reports;
}

// An amount as its digits, to 15 significant digits.
QString plainNumber(double value);

}  // namespace velto::reports::fifo
