#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::trades {

// What is weighed per symbol and expiry: the day's MTM, or the open
// position in contracts (sizes only, not directions).
enum class MatchMode { MtmSummary, Position };

struct PositionMatchRequest {
    QString exchange;
    QDate date;
    MatchMode mode = MatchMode::MtmSummary;
    QString symbol;  // narrows both sides; empty: every symbol
};

// OUR is the trade book's figure for the member's own clearing code, EXCH
// the position file's; a side without rows for the pair counts 0.
struct PositionMatchRow {
    QString symbol;
    QDate expiry;
    double our = 0, exch = 0;
    double diff() const { return our - exch; }
};

// The three boxes below the list. MTM totals are shown to two places and
// their difference is taken from the two shown; positions are plain counts.
struct PositionMatchTotals {
    QString our, exch, diff;
};
PositionMatchTotals matchTotals(const QList<PositionMatchRow>& rows, MatchMode mode);

// The trade book against the day's position file, in one grouped statement
// per mode over both sides, ordered by symbol and expiry.
class PositionMatch {
public:
    explicit PositionMatch(const Session& s) : s_(s) {}
    QList<PositionMatchRow> rows(const PositionMatchRequest& request) const;

private:
    const Session& s_;
};

}  // namespace velto::trades
