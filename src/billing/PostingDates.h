#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// The dates of a day's bills: the trading day and the settlement date, the
// first working day on or after the trading day plus the exchange's MTM days.
struct PostingDates {
    QDate tradeDate;
    QDate billDate;

    static PostingDates of(const Session& s, const QDate& tradeDate, const QString& exchange);
};

}  // namespace velto::billing
