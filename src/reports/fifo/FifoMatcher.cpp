#include "FifoMatcher.h"

#include <algorithm>
#include <limits>
#include <set>

namespace velto::reports::fifo {

namespace {

// Rows without a trade time come after the timed rows of their date, and
// times compare by their characters, as the trade files write them.
bool walksBefore(const MatchRow& a, const MatchRow& b) {
    if (a.tradeDate != b.tradeDate)
        return a.tradeDate < b.tradeDate;
    if (a.tradeTime.isEmpty() != b.tradeTime.isEmpty())
        return b.tradeTime.isEmpty();
    if (a.tradeTime != b.tradeTime)
        return a.tradeTime < b.tradeTime;
    return a.walkPlace < b.walkPlace;
}

void flagAll(std::vector<MatchRow>& rows, const std::vector<size_t>& which, const QString& flag) {
    for (size_t i : which)
        rows[i].flag = flag;
}

}  // namespace

template <typename InScope>
void FifoMatcher::matchScope(std::vector<MatchRow>& rows, InScope inScope) {
    std::vector<size_t> scope, buys, sells;
    qint64 bought = 0, sold = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].flag.isEmpty() || !inScope(rows[i]))
            continue;
        scope.push_back(i);
        if (rows[i].qty > 0) {
            buys.push_back(i);
            bought += rows[i].qty;
        } else if (rows[i].qty < 0) {
            sells.push_back(i);
            sold -= rows[i].qty;
        }
    }
    auto inWalkOrder = [&](std::vector<size_t>& side) {
        std::stable_sort(side.begin(), side.end(), [&](size_t a, size_t b) { return walksBefore(rows[a], rows[b]); });
    };
    inWalkOrder(buys);
    inWalkOrder(sells);
    // One side alone is all open; equal sides are all matched, rows of no
    // quantity with them.
    if (buys.empty() != sells.empty())
        return flagAll(rows, scope, kDeliveryFlag);
    if (bought == sold)
        return flagAll(rows, scope, kJobbingFlag);
    if (bought > sold) {
        flagAll(rows, sells, kJobbingFlag);
        walk(rows, buys, sold);
    } else {
        flagAll(rows, buys, kJobbingFlag);
        walk(rows, sells, bought);
    }
}

void FifoMatcher::walk(std::vector<MatchRow>& rows, const std::vector<size_t>& side, qint64 other) {
    qint64 walked = 0;
    for (size_t n = 0; n < side.size(); ++n) {
        MatchRow& row = rows[side[n]];
        const qint64 sign = row.qty < 0 ? -1 : 1;
        const qint64 units = row.qty * sign;
        walked += units;
        row.flag = kJobbingFlag;
        if (walked < other)
            continue;
        if (walked > other) {
            MatchRow rest = row;
            rest.key = nextKey_++;
            rest.remainder = true;
            rest.tradeTime.clear();
            rest.qty = sign * (walked - other);
            rest.flag = kDeliveryFlag;
            // Taken after every row of its date by any later walk.
            rest.walkPlace = std::numeric_limits<qint64>::max() / 2 + rest.key;
            row.qty = sign * (units - (walked - other));
            for (size_t m = n + 1; m < side.size(); ++m)
                rows[side[m]].flag = kDeliveryFlag;
            rows.push_back(rest);  // invalidates `row`: nothing reads it after
            return;
        }
        for (size_t m = n + 1; m < side.size(); ++m)
            rows[side[m]].flag = kDeliveryFlag;
        return;
    }
}

void FifoMatcher::match(std::vector<MatchRow>& position) {
    qint64 net = 0;
    for (const MatchRow& row : position)
        net += row.qty;
    if (net == 0) {
        for (MatchRow& row : position)
            row.flag = kJobbingFlag;
        return;
    }
    if (method_ == FifoMethod::SameDayFirst) {
        std::set<QDate> days;
        for (const MatchRow& row : position)
            if (row.flag.isEmpty())
                days.insert(row.tradeDate);
        for (const QDate& day : days)
            matchScope(position, [&](const MatchRow& row) { return row.tradeDate == day; });
        // What each day left open is matched again across the days.
        for (MatchRow& row : position)
            if (row.flag == kDeliveryFlag)
                row.flag.clear();
    }
    matchScope(position, [](const MatchRow&) { return true; });
}

}  // namespace velto::reports::fifo
