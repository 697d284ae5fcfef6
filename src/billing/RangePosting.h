#pragma once

#include "BillRun.h"

#include <functional>

namespace velto::billing {

// One day of a posting and how its run ended.
struct PostedDay {
    QDate tradeDate;
    BillRunEnd end = BillRunEnd::Refused;
    QString reason;  // what stopped it, as the run said
    BillType type = BillType::DlyMtm;
    bool posted() const { return end == BillRunEnd::Committed || end == BillRunEnd::DeletedOnly; }
};

// A posting of one day or of a range: the days run in order, the price days
// a refusal left unrun, and the closing message.
struct RangePostingResult : RunResult {
    bool inRange = false;
    QList<PostedDay> days;
    QList<QDate> notRun;
    // The last day run, as the screen then shows it; none when no day ran.
    std::optional<BillRunResult> last;
};

// "Proceed(F9)" of the posting screens and the daily batch: one bill run for
// a single day with the dates as given; over a range, one run per day on
// which the exchange has closing prices, each in its own transaction, with
// its posting date and previous day by the one rule every path keeps. A
// refusal stops the range; a locked day or a failure goes on with the next.
// Each run's own closing message is shown as it ends (the batch logs it);
// the range's says "Bills Posted Successfully" only when every day posted,
// and otherwise names the days posted, locked and not posted.
// A day of a planned range and whether its expiry bills follow its daily ones.
struct PlannedDay {
    QDate tradeDate;
    bool expiry = false;
};

class RangePosting {
public:
    RangePosting(Session& s, BillRun& run, BillRunPrompts& prompts) : s_(s), run_(run), prompts_(prompts) {}

    // `first` is the request of the first day; `to` the last day.
    RangePostingResult post(const BillRunRequest& first, const QDate& to);

    // "Start" of "Bill Posting - Date Range": the planned days in their
    // order, each its daily bills, then its expiry bills when the day is
    // marked or its daily run brought forward a future expiring on it. Each
    // run is a transaction of its own; the plan stops at the first run that
    // neither posted nor cancelled, since the next day's brought-forward
    // trades would copy carried positions the rollback took away. `base`
    // gives the exchange, client and "Delete Only". No expiry reminder (the
    // plan posts the expiry bills) and no trial difference; the run's
    // closing messages make one: "Posting Done" when every run posted.
    // `starting` hears of each day as its first run begins (the window shows it).
    RangePostingResult post(const BillRunRequest& base, const QList<PlannedDay>& plan,
                            const std::function<void(const QDate&)>& starting = {});

    // The exchange's price days from `from` to `to`, in order.
    static QList<QDate> priceDays(const Session& s, const QString& exchange, const QDate& from, const QDate& to);

private:
    BillRunResult runDay(const BillRunRequest& day);
    bool broughtForwardExpiring(const BillRunRequest& day) const;

    Session& s_;
    BillRun& run_;
    BillRunPrompts& prompts_;
};

}  // namespace velto::billing
