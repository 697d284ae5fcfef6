#pragma once

#include "BillType.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The bills a step works on, as a condition on CUBILL: the trading day, the
// exchange, BILLNO beginning with the bill type, and the client when one is
// given (every client's bill when empty).
SqlCondition billScope(const QDate& tradeDate, const QString& exchange, BillType type, const QString& client = {});

}  // namespace velto::billing
