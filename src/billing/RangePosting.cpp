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

PostedDay dayOf(const QDate& tradeDate, const BillRunResult& r) {
    PostedDay d{tradeDate, r.end, {}};
    if (!d.posted())
        d.reason = reasonOf(r);
    return d;
}

}  // namespace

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

RangePostingResult RangePosting::post(const BillRunRequest& first, const QDate& to) {
    RangePostingResult result;
    BillRunRequest day = first;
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
    const QList<QDate> dates = priceDays(s_, first.exchange, first.tradeDate, to);
    for (qsizetype i = 0; i < dates.size(); ++i) {
        day.tradeDate = dates[i];
        day.postingDate = {};  // the run takes both from the one rule
        day.previousDay = {};
        const BillRunResult r = runDay(day);
        result.days << dayOf(day.tradeDate, r);
        result.last = r;
        if (!r.runOk) {
            result.notRun = dates.mid(i + 1);
            break;
        }
    }

    QList<QDate> posted, locked;
    QStringList notPosted;
    bool refused = false;
    for (const PostedDay& d : result.days) {
        if (d.posted())
            posted << d.tradeDate;
        else if (d.end == BillRunEnd::DateLocked)
            locked << d.tradeDate;
        else
            notPosted << QStringLiteral("%1 (%2)").arg(dmy(d.tradeDate), d.reason);
        refused = refused || d.end == BillRunEnd::Refused || d.end == BillRunEnd::Declined;
    }
    QString text;
    bool show = !first.batchMode;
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
    if (show)
        ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons);
    return result;
}

}  // namespace velto::billing
