#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace velto::trades {

// The rows of the trade summary one writer replaces. Each part left empty
// takes every value: the empty scope is the whole trade book.
struct TradeSummaryScope {
    QString exchange;
    QList<QDate> days;
    QString instrumentPrefix;  // "FUT", "OPT"
    QString client;
};

// CUTRNMAST_SUMM, the condensed trade book the trade confirmation and the
// client-wise net position read. The bill runs refresh their day and the
// "Generate" screen the whole book through these two statements alone, so
// that the grouping and the averages are the same whoever wrote a row. Both
// run inside the caller's transaction.
class TradeSummary {
public:
    explicit TradeSummary(Session& session) : s_(session) {}

    void remove(const TradeSummaryScope& scope) const;
    // One row per key and side of the scope's trades: quantities and
    // brokerage summed, prices averaged by quantity to 9 places.
    void insert(const TradeSummaryScope& scope) const;

    // The whole book emptied and summarised again in one transaction of its
    // own: a failure leaves the earlier summary in place.
    void regenerate() const;

    // The keys of the trade book (date, client, status, symbol, expiry,
    // strike, option type, exchange) the summary lacks, dates as
    // "dd-MM-yyyy": a set difference, in which NULLs match as they do in a
    // grouping, so futures without strike or option type are not listed.
    QList<QStringList> missingKeys() const;

private:
    Session& s_;
};

}  // namespace velto::trades
