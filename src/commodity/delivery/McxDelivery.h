#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::commodity {

// One line of the MCX delivery grid: a delivery of a contract between the
// member and a client. A line tagged "C" has no contra rows; any other tag
// makes an ordinary line, whose contra rows are the member's own clearing
// member's and, posted, the clearing bank's.
struct McxDeliveryLine {
    QString client, clientName, contract;
    QString quantityText, priceText;  // as typed: they narrate the ledger lines
    double quantity = 0;              // as keyed, signed
    double price = 0;
    double brokerage = 0;  // a unit
    QString originalClient;
    QString tag;
    double serial = 0;  // of the client's trade row; 0 for a line not saved

    bool tagged() const { return tag == QLatin1String("C"); }
};

struct McxDeliveryRequest {
    QString exchange;
    QDate deliveryDate, expiryDate;
    bool posting = false;  // "Posting ": post the lines at once
    QDate postingDate;
    QList<McxDeliveryLine> lines;  // grid rows 1 on, in order
};

// What the grid lists: the unposted lines of a day, expiry and exchange,
// by their client trade rows.
struct McxDeliveryFilter {
    QString exchange;
    QDate deliveryDate, expiryDate;
    QString contract;  // empty: every contract
    QString client;    // empty: every client
};

// The MCX delivery desk's logic: each write in one transaction, the books
// through the door. A line's client rows carry its serial number s and its
// contra rows s + 1, drawn together.
class McxDelivery {
public:
    explicit McxDelivery(const Session& s) : s_(s) {}

    // A tagged line with the quantity as keyed, the negation of its trade
    // row's, so that saving it unchanged changes nothing.
    QList<McxDeliveryLine> list(const McxDeliveryFilter& f) const;

    // Saves the lines as delivery trades and, with "Posting ", posts them.
    RunResult save(const McxDeliveryRequest& r) const;
    // Rewrites the saved lines' trades and, where they are posted, their
    // ledger and stock lines under their numbers.
    RunResult update(const McxDeliveryRequest& r) const;
    // Removes the saved line `serial` with its contra rows and postings.
    RunResult remove(const QString& exchange, double serial) const;

private:
    const Session& s_;
};

}  // namespace velto::commodity
