#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// "Brokerage A/c Posting": the day's brokerage transfer (BrokerageTransfer)
// of every calendar day of a range, in order, each day in a transaction of
// its own, so that a failure leaves the days before it posted and its own
// day as it was.
struct BrokerageAccountRequest {
    QString exchange;
    QDate from, to;  // an invalid date: a box left empty or holding no date
    bool deleteOnly = false;
    QString userId;  // whose data lock applies
};

RunResult postBrokerageAccounts(const Session& s, const BrokerageAccountRequest& request);

}  // namespace velto::billing
