#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// "Brokerage on Expiry": the brokerage of the day's close-out trades, from
// the clients' slabs in one pass over every client with such trades, then
// the fixed per-lot amount of the clients on the "LOT" scheme. The pass
// prices the day's exercise and assignment trades too, as the option bill
// run does at their expiry.
struct ExpiryBrokerage {
    QDate tradeDate;
    QString exchange;

    // Work tables, and an older installation's pricing trigger off for good:
    // before the run's transaction.
    static void prepare(Session& s);
    void run(Session& s) const;
};

}  // namespace velto::billing
