#pragma once

#include "DeliveryFlags.h"

#include <QSet>

namespace velto::reports::fifo {

// A trade of the trade book as the delivery-gain work reads it: its line
// (class and net price unread) and its status.
struct Trade {
    RirLine line;
    QString tradeStatus;
};

// A closing price of a contract on a day.
struct ClosingPrice {
    QDate day;
    QString contract, optionType, exchange;
    std::optional<double> strikePrice, price;
};

// What the work is asked for. An empty text or date is not given.
struct FifoRequest {
    QString instrumentType;  // instrument types beginning with it
    QDate closingDay;        // the day whose prices value the positions brought in
    QDate dateFrom, dateTo;  // the period
    QDate expiryDate;        // contracts expiring that day only
    QString code;            // the client; always applied
};

// Appends to `work` the client's trades of the period and one line per
// contract the client brought into it (valued at the closing day's price, 0
// without one), only for clients of the client master, then classifies every
// line of the work as jobbing or delivery: per contract over the whole period.
void FIFO_REPORT_RIR(RirClientJdp& work, const std::vector<Trade>& tradeBook, const QSet<QString>& clients,
                     const std::vector<ClosingPrice>& prices, const FifoRequest& request, const NextSerial& nextSerial);
// The same, matching first within each trade date and then what the days left
// open across the dates; a position brought in is split by reference price.
void FIFO_REPORT_RIR2(RirClientJdp& work, const std::vector<Trade>& tradeBook, const QSet<QString>& clients,
                      const std::vector<ClosingPrice>& prices, const FifoRequest& request,
                      const NextSerial& nextSerial);

}  // namespace velto::reports::fifo
