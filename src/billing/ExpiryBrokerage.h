#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// "Brokerage on Expiry": the brokerage of the day's close-out trades, from
// the clients' slabs in one pass over every client with such trades, then
// the fixed per-lot amount of the clients on the "LOT" scheme. The option
// trades settled at expiry are the option bill run's to price.
struct ExpiryBrokerage {
    QDate tradeDate;
    QString exchange;

    // Work tables, and an older installation's pricing trigger off for good:
    // before the run's transaction.
    static void prepare(Session& s);
    void run(Session& s) const;
};

}  // namespace velto::billing
