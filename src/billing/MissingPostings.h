#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::billing {

// Checks of the bill posting the staff run from "Missing Posting"; both
// read only, over every exchange.
namespace MissingPostings {

// A trading day, client, exchange and instrument kind ("FUT", "OPT") with
// trades whose bill is not posted.
struct Unposted {
    QDate tradeDate;
    QString client;
    QString exchange;
    QString kind;
};
// In trade date, client, exchange and kind order.
QList<Unposted> unposted(Session& s, const QDate& from, const QDate& to);

// A client's contract whose brought-forward quantity on a day differs from
// his open position before it.
struct BfMismatch {
    QString exchange;
    QString client;
    QString contract;
    double bfQty = 0;
    double qty = 0;
    double diffQty() const { return qty - bfQty; }
};
// In exchange, client and contract order.
QList<BfMismatch> bfMismatches(Session& s, const QDate& day);

}  // namespace MissingPostings

}  // namespace velto::billing
