#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::billing {

// A client whose trades of a day a kind of bill takes, while that bill of
// the day is not posted for him.
struct UnpostedBill {
    BillType type;
    QString client;
};

// The day's bills still to post, in bill order and by client: each client
// with trades of the day that no run of their kind has billed since they
// reached the book; of `client` alone when one is given.
QList<UnpostedBill> unpostedBills(Session& s, const QDate& day, const QString& exchange, const QString& client = {});

// The window that posts a kind of bill: "Bill Posting(MTM+Expiry)" or
// "Option Bill Posting".
QString postingWindowOf(BillType type);

}  // namespace velto::billing
