#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace velto::reports::fifo {

// How the delivery-gain work matches a position's buys against its sells.
enum class FifoMethod {
    AcrossDays,    // "FIFO-1": first in, first out over every date at once
    SameDayFirst,  // "FIFO-2": each day's buys and sells squared off first, then what the days left open
};

inline const QString kJobbingFlag = QStringLiteral("NN");
inline const QString kDeliveryFlag = QStringLiteral("DL");

// One row of a position (a client, or a pooled branch, in one contract,
// option type and strike) as the matching sees it.
struct MatchRow {
    qint64 key = 0;        // the work's key of the row
    qint64 sourceKey = 0;  // the row whose columns it copies: itself, or for a remainder the row cut
    QDate tradeDate;
    QString tradeTime;  // empty: none
    qint64 qty = 0;     // signed, in units: above zero a buy, below zero a sell
    QString flag;       // empty, kJobbingFlag or kDeliveryFlag
    bool remainder = false;
    qint64 walkPlace = 0;  // the place in walk order among rows of the same date and time
};

// Flags one position's rows as jobbing ("NN", matched against the other side)
// or delivery ("DL", still open at the end), cutting the row that crosses the
// matched quantity and adding its unmatched part as a delivery remainder.
// The rows come in walk order (trade date, trade time with untimed rows last,
// serial, key), and remainders are taken after every row of their date.
class FifoMatcher {
public:
    // `firstRemainderKey`: the key of the first remainder made; each further one the next.
    FifoMatcher(FifoMethod method, qint64 firstRemainderKey) : method_(method), nextKey_(firstRemainderKey) {}

    // Flags the rows and appends the remainders to them.
    void match(std::vector<MatchRow>& position);
    qint64 nextKey() const { return nextKey_; }

private:
    // One matching over the unflagged rows that `inScope` admits: every one
    // of them read into its side's list before any is changed.
    template <typename InScope>
    void matchScope(std::vector<MatchRow>& rows, InScope inScope);
    // Walks the larger side's list until it has matched `other` units.
    void walk(std::vector<MatchRow>& rows, const std::vector<size_t>& side, qint64 other);

    FifoMethod method_;
    qint64 nextKey_;
};

}  // namespace velto::reports::fifo
