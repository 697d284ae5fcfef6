#pragma once

#include "FifoMatcher.h"

#include <QDate>
#include <QString>

namespace velto::reports::fifo {

// The instruments a delivery-gain work takes.
enum class InstrumentChoice { All, Futures, Options };

// What "Proceed(F9)" builds the delivery-gain work for. An empty text or an
// unset date is not given.
struct DeliveryGainRequest {
    QString exchange;
    QDate dateFrom, dateTo;
    QDate expiryFloor;  // contracts expiring on or after it
    QString client, branch, groupClient;
    InstrumentChoice instrument = InstrumentChoice::All;
    bool summary = true;  // "Summary": with a branch, its clients pooled under the branch code
    bool firstBf = true;  // "First BF": each position brought into the range as an opening row
    FifoMethod method = FifoMethod::AcrossDays;

    // Whether the branch's clients are matched as one.
    bool pooled() const { return summary && !branch.isEmpty(); }
};

}  // namespace velto::reports::fifo
