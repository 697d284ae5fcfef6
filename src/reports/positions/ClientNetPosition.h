#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// One commodity client's position of a day on an exchange, per symbol and
// expiry: the day's trades at their net prices beside the position brought
// forward from the previous closing at that day's prices, valued at the
// closing rate.
struct ClientNetRequest {
    QString exchange, client;
    QDate tradeDate;        // the day whose trades are listed
    QDate rateDate;         // whose closing prices value the net position
    QDate prevRateDate;     // up to which the position is brought forward, and at whose prices
    bool openOnly = false;  // "Open Position only": lines that net to nothing left out
};

struct ClientNetLine {
    QString symbol;
    QDate expiry;
    double multiplier = 0;
    double purQty = 0;
    std::optional<double> purValue;  // none where no trade gives one a value
    double saleQty = 0;
    std::optional<double> saleValue;
    double netQty = 0;
    double netValue = 0;  // sales positive, purchases negative
    // |net value / multiplier| / |net quantity|, to 2 decimals; 0 for a
    // quantity of 0. The multiplier reads as 1 where empty or 0.
    std::optional<double> avgRate;
    double closeRate = 0;  // 0 without a closing price
    double mtm = 0;        // net quantity x closing rate x multiplier + net value
};

// The lines by symbol and expiry; lines of one symbol and expiry that meet
// different closing prices stay apart. One statement.
QList<ClientNetLine> clientNetPosition(const Session& s, const ClientNetRequest& request);

}  // namespace velto::reports::positions
