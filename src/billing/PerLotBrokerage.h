#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::billing {

// The fixed brokerage per lot of the clients on the "LOT" scheme, in place
// of the slab brokerage of the trades a bill run generates on an expiry
// day: the close-out trades of futures ("CL"), the exercise and assignment
// trades of options ("EX", "AS"). A client on the scheme that day with one
// such trade at a price other than 0 is charged on every such trade whose
// contract the exchange lists, those at 0 too: |quantity| / market lot (an
// empty lot counts 1) x his "LOT" amount of the ad-hoc charge master (his
// own row before the default "ZZZZZZ" one, none: 0), to four decimals,
// negative for a "Pay" client and 0 for an "Ignore" one. A client whose
// trades are all at 0 keeps what they carry. One statement for every client.
struct PerLotBrokerage {
    QDate tradeDate;
    QString exchange;
    QStringList statuses;
    QString client;  // empty: every client on the scheme

    // Answers the trades repriced.
    int apply(Session& s) const;
};

}  // namespace velto::billing
