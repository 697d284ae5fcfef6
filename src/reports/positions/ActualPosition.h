#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// One trade of a contract as the actual-basis matching reads it, in the
// order of the trade serial numbers: the values carry the contract's
// multiplier, the trade price does not.
struct ActualTrade {
    double boughtQty = 0, boughtValue = 0;  // bought: quantity, quantity x net price x multiplier
    double soldQty = 0, soldValue = 0;      // sold, both positive
    double tradePrice = 0;
    double closeRate = 0;  // the contract's closing price of the closing-rate day, 0 when there is none
    double multiplier = 1;
    double serviceTax = 0;
};

// What one contract comes to: the quantity squared up between purchases
// and sales (the earlier trades of the larger side matched first), its
// values, and the balance left open with the plain mean of its trades'
// prices.
struct ActualFigures {
    double squaredQty = 0, purchaseValue = 0, saleValue = 0;
    double balanceQty = 0;    // bought less sold
    double averageRate = 0;   // a rate, as the trades are priced
    double balanceValue = 0;  // balance qty x average rate x multiplier
    double closingRate = 0, multiplier = 1;
    double serviceTax = 0;

    // Every figure but the two rates is in rupees, the contract's multiplier
    // in each: the balance's value, its profit or loss against the closing
    // rate and the exposure as much as the squared values.
    double actualProfit() const { return saleValue - purchaseValue; }
    double balanceProfit() const { return balanceQty * closingRate * multiplier - balanceValue; }
    double exposure() const { return closingRate * (balanceQty < 0 ? -balanceQty : balanceQty) * multiplier; }
};

// Matches the contract's trades, `bought` and `sold` being its totals of
// the period. The trade that carries the larger side past the squared
// quantity gives its excess back at its trade price and stands, with that
// excess, as the first trade of the balance.
ActualFigures matchActual(const std::vector<ActualTrade>& trades, double bought, double sold);

// The choices of "Net Position on Actual Basis".
struct ActualPositionRequest {
    QString exchange, client;
    bool range = false;  // "Date Range"; else "As On Date"
    QDate from, to, closingDate;
    bool firstBf = false;  // "First BF": the brought-forward trades of Date From too (a range only)
    QDate printDate = QDate::currentDate();
};

// "report.txt" of the client's contracts on actual basis: a line per
// contract, the totals, the service tax and the net amount, in the fixed
// columns the offices print on their dot-matrix printers. Three statements
// for the whole client: his contracts, their totals, and their trades in
// serial order.
QString actualPositionText(const Session& session, const ActualPositionRequest& request);

}  // namespace velto::reports::positions
