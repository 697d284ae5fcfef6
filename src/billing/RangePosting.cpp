/*
 * Runs the bill posting for a single day, for the price days of a range, or for a planned list of
 * days with their expiry bills. Each run goes through the shared bill run, and its ending is
 * recorded as a posted day with a reason when it did not post. From those records both range forms
 * derive the outcome and one closing message. They stop on different conditions: the plan at the
 * first run that did not post, the price-day range only when the run reports that it could not go
 * on. Days left over are listed as not run.
 */
#include "RangePosting.h"

namespace velto::billing {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

QString days(const QList<QDate>& list) {
    QStringList texts;
    for (const QDate& d : list)
        texts << dmy(d);
    return texts.join(QStringLiteral(", "));
}

// The run's own message is the most exact reason and comes first. The fixed texts serve the
// endings that may carry none, and any other ending falls back to the error text.
QString reasonOf(const BillRunResult& r) {
    if (!r.message.text.isEmpty())
        return r.message.text.trimmed();
    switch (r.end) {
    case BillRunEnd::Refused:  // the master checks' window has said why
        return QStringLiteral("a master check failed");
    case BillRunEnd::Declined:
        return QStringLiteral("stopped by the user");
    case BillRunEnd::RolledBack:
        return QStringLiteral("cancelled at the trial difference");
    default:
        return r.error;
    }
}

// The reason is filled only for a day that did not post, so the message of a successful run is not
// kept here.
PostedDay dayOf(const QDate& tradeDate, const BillRunResult& r, BillType type = BillType::DlyMtm) {
    PostedDay d{tradeDate, r.end, {}, type};
    if (!d.posted())
        d.reason = reasonOf(r);
    return d;
}

// A planned range's questions, as the daily screen asks them, but for the
// reminder of the expiry bills: the plan posts them itself.
class PlanPrompts : public BillRunPrompts {
public:
    // Holds only a reference, so the screen's prompts must outlive this object; it is created on
    // the stack for one plan.
    explicit PlanPrompts(BillRunPrompts& screen) : screen_(screen) {}
    void progress(const QString& caption) override { screen_.progress(caption); }
    bool continueWithoutReferenceRate() override { return screen_.continueWithoutReferenceRate(); }
    bool continueWithoutBrokerage(const QStringList& clients) override {
        return screen_.continueWithoutBrokerage(clients);
    }
    void expiryReminder(const QString&) override {}
    bool confirmTaxExemptions(const QDate& tradeDate, const QString& exchange, const QString& client) override {
        return screen_.confirmTaxExemptions(tradeDate, exchange, client);
    }
    void masterCheckFailed(const MasterCheckFinding& finding) override { screen_.masterCheckFailed(finding); }
    bool confirmTrialDifference(double difference) override { return screen_.confirmTrialDifference(difference); }

private:
    BillRunPrompts& screen_;
};

// The type code tells the daily run from the expiry run of the same date.
QString runText(const PostedDay& d) { return dmy(d.tradeDate) + u' ' + billTypeCode(d.type); }

}  // namespace

// The order of this list is the order the range is posted in, and the days after a stop are cut
// from its tail, so the sorting is needed. A reversed range matches nothing and gives an empty
// list.
QList<QDate> RangePosting::priceDays(const Session& s, const QString& exchange, const QDate& from, const QDate& to) {
    QList<QDate> found;
    db::Query q = s.db().query(QStringLiteral("SELECT DISTINCT WDATE FROM %1 WHERE WDATE >= ? AND WDATE <= ? "
                                              "AND EXCHANGE = ? ORDER BY WDATE")
                                   .arg(s.table(tables::CUDAILYPRICE)),
                               {from, to, exchange});
    while (q.next())
        found << q.date(0);
    return found;
}

BillRunResult RangePosting::runDay(const BillRunRequest& day) {
    BillRunResult r = run_.run(day, prompts_);
    // The message that ended the run is the user's to read, the batch's to log.
    if (!day.batchMode && !r.message.text.isEmpty())
        ui::messageBox(r.message.title, r.message.text, r.message.icon, r.message.buttons);
    return r;
}

// Only useful after the day's daily run, which is what brings the positions forward. The client
// filter keeps a run for one client from being followed by expiry bills on account of another's
// position.
bool RangePosting::broughtForwardExpiring(const BillRunRequest& day) const {
    SqlCondition client;
    if (!day.client.isEmpty())
        client = {QStringLiteral(" AND CLIENTCODE = ?"), {day.client}};
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADESTATUS = 'BF' AND TRADE_DATE = ? AND "
                                         "EXCHANGE = ? AND EXPIRYDATE = TRADE_DATE%2")
                              .arg(s_.table(tables::CUTRNMAST), client.sql),
                          db::Params{day.tradeDate, day.exchange}.append(client.params));
}

RangePostingResult RangePosting::post(const BillRunRequest& base, const QList<PlannedDay>& plan,
                                      const std::function<void(const QDate&)>& starting) {
    RangePostingResult result;
    result.inRange = true;
    PlanPrompts prompts(prompts_);
    // One request is reused for the whole plan: the loop sets the trading day, and each run sets
    // its type and clears its dates.
    BillRunRequest day = base;
    day.inRange = true;
    day.brokerageOnExpiry = true;
    // One run of the plan; false when it neither posted nor cancelled.
    auto runOne = [&](BillType type) {
        day.type = type;
        // Cleared before each run, since dates given for the first day, or left by the run before,
        // would be wrong for this one.
        day.postingDate = {};  // the run takes both from the one rule
        day.previousDay = {};
        const BillRunResult r = run_.run(day, prompts);
        result.days << dayOf(day.tradeDate, r, type);
        result.last = r;
        return result.days.last().posted();
    };
    // The plan is taken in the order given and is not sorted here, so the caller must pass the
    // days in date order for positions to carry forward.
    for (qsizetype i = 0; i < plan.size(); ++i) {
        day.tradeDate = plan[i].tradeDate;
        if (starting)
            starting(day.tradeDate);
        bool ok = runOne(BillType::DlyMtm);
        // The expiry run needs a daily run that posted. A day already marked skips the query for
        // expiring positions.
        if (ok && (plan[i].expiry || broughtForwardExpiring(day)))
            ok = runOne(BillType::DlyExp);
        // A failed expiry run stops the plan just like a failed daily one. With the 3rd, 4th and
        // 5th planned and the expiry run of the 4th failing, the 4th has two records, the second
        // unposted, and only the 5th is listed as not run.
        if (!ok) {
            for (qsizetype j = i + 1; j < plan.size(); ++j)
                result.notRun << plan[j].tradeDate;
            break;
        }
    }

    QString text = QStringLiteral("Posting Done");
    result.outcome = Outcome::Done;
    // The loop ends at the first run that did not post, so looking at the last record is enough.
    // An empty plan has no records and keeps the outcome Done.
    if (!result.days.isEmpty() && !result.days.last().posted()) {
        const PostedDay& stop = result.days.last();
        // A refusal or the user's stop counts as Refused; every other ending that did not post, a
        // rollback included, counts as Failed.
        result.outcome =
            stop.end == BillRunEnd::Refused || stop.end == BillRunEnd::Declined ? Outcome::Refused : Outcome::Failed;
        QStringList done, lines;
        // Lists runs, not days: the daily run of the stopping day appears here when only its
        // expiry run failed.
        for (const PostedDay& d : result.days)
            if (d.posted())
                done << runText(d);
        if (!done.isEmpty())
            lines << (base.deleteOnly ? QStringLiteral("Posting Cancelled for: ")
                                      : QStringLiteral("Bills Posted for: ")) +
                         done.join(QStringLiteral(", "));
        lines << QStringLiteral("Not Posted: %1 (%2)").arg(runText(stop), stop.reason);
        if (!result.notRun.isEmpty())
            lines << QStringLiteral("Not Run: ") + days(result.notRun);
        text = lines.join(u'\n');
    }
    result.message = {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
    if (!base.batchMode)
        ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons);
    return result;
}

RangePostingResult RangePosting::post(const BillRunRequest& first, const QDate& to) {
    RangePostingResult result;
    BillRunRequest day = first;
    // The dates in the request are kept, unlike in a range, and the outcome is the run's own.
    // Returning here avoids a second closing message after the one the run has shown.
    if (first.tradeDate == to) {
        // One day: its dates as they stand, and the run's own messages are all.
        day.inRange = false;
        const BillRunResult r = runDay(day);
        result.days << dayOf(day.tradeDate, r);
        result.outcome = r.outcome;
        result.last = r;
        return result;
    }

    result.inRange = true;
    day.inRange = true;
    // Only days with closing prices are run; other days between the two dates get neither a record
    // nor a mention in the message.
    const QList<QDate> dates = priceDays(s_, first.exchange, first.tradeDate, to);
    for (qsizetype i = 0; i < dates.size(); ++i) {
        day.tradeDate = dates[i];
        day.postingDate = {};  // the run takes both from the one rule
        day.previousDay = {};
        const BillRunResult r = runDay(day);
        result.days << dayOf(day.tradeDate, r);
        result.last = r;
        // The test is the run's own flag and not whether the day posted, so a day can be recorded
        // as unposted while the range goes on. When the stop falls on the last day, the rest is
        // empty.
        if (!r.runOk) {
            result.notRun = dates.mid(i + 1);
            break;
        }
    }

    QList<QDate> posted, locked;
    QStringList notPosted;
    bool refused = false;
    // Each record lands in exactly one list: posted, locked, or not posted with its reason.
    for (const PostedDay& d : result.days) {
        if (d.posted())
            posted << d.tradeDate;
        else if (d.end == BillRunEnd::DateLocked)
            locked << d.tradeDate;
        else
            notPosted << QStringLiteral("%1 (%2)").arg(dmy(d.tradeDate), d.reason);
        // Once set it stays set, so one refusal among several failures makes the whole range
        // Refused.
        refused = refused || d.end == BillRunEnd::Refused || d.end == BillRunEnd::Declined;
    }
    QString text;
    bool show = !first.batchMode;
    // Must be tested first: with no days run, the next condition would hold as well, 0 posted of
    // 0, and report success.
    if (dates.isEmpty()) {
        result.outcome = Outcome::NotRun;
        text =
            QStringLiteral("No Closing Rates found from %1 to %2: nothing posted").arg(dmy(first.tradeDate), dmy(to));
    } else if (posted.size() == result.days.size() && result.notRun.isEmpty()) {
        result.outcome = Outcome::Done;
        // The cancellation's own message shows under the batch too.
        show = show || first.deleteOnly;
        text = first.deleteOnly ? QStringLiteral("Posting Cancelled Successfully")
                                : QStringLiteral("Bills Posted Successfully");
    } else {
        result.outcome = refused ? Outcome::Refused : Outcome::Failed;
        QStringList lines;
        if (!posted.isEmpty())
            lines << (first.deleteOnly ? QStringLiteral("Posting Cancelled for: ")
                                       : QStringLiteral("Bills Posted for: ")) +
                         days(posted);
        if (!locked.isEmpty())
            lines << QStringLiteral("Locked: ") + days(locked);
        for (const QString& d : notPosted)
            lines << QStringLiteral("Not Posted: ") + d;
        if (!result.notRun.isEmpty())
            lines << QStringLiteral("Not Run: ") + days(result.notRun);
        text = lines.join(u'\n');
    }
    result.message = {QStringLiteral("Message"), text, ui::Icon::Information, ui::Buttons::Ok};
    // A batch stays silent except for a completed cancellation; the message is in the result
    // either way.
    if (show)
        ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons);
    return result;
}

}  // namespace velto::billing
