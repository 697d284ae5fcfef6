#include "AdvancePostingRun.h"

#include "AdvanceDeletion.h"

#include "common/LockedDateRefusal.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

RunResult said(Outcome outcome, const QString& title, const QString& text) {
    RunResult r;
    r.outcome = outcome;
    r.message = {title, text, ui::Icon::Information, ui::Buttons::Ok};
    return r;
}

// Two workstations posting one exchange's day would each find nothing of
// the other's to remove and post it twice.
RunResult busy(const QString& exchange) {
    return said(Outcome::Refused, QStringLiteral("Validate"),
                QStringLiteral("Advance Posting of %1 is in progress on another workstation!").arg(exchange));
}

RunResult failed(const std::exception& e) {
    RunResult r;
    r.outcome = Outcome::Failed;
    r.message = {QStringLiteral("Error"), QString::fromUtf8(e.what()), ui::Icon::Critical, ui::Buttons::Ok};
    return r;
}

}  // namespace

QDate AdvancePostingRun::lastPostingDate(const Session& s) {
    return s.db().scalar(QStringLiteral("SELECT MAX(WDATE) FROM %1").arg(s.table(tables::ADV_MAX))).toDate();
}

AdvancePostingResult AdvancePostingRun::run(const AdvancePostingRequest& r) {
    const QString message = QStringLiteral("Message");
    if (r.forfeitAccount.trimmed().isEmpty())
        return {said(Outcome::Refused, message, QStringLiteral("Advance Control Code Not Defined")),
                lastPostingDate(s_)};
    if (!r.date.isValid())
        return {said(Outcome::Refused, QStringLiteral("Validate"), QStringLiteral("Invalid Date")),
                lastPostingDate(s_)};
    AdvancePostingResult out;
    try {
        db::Connection& c = s_.db();
        db::Transaction work(c);
        if (!c.dialect().tryLock(c, QStringLiteral("advance:") + r.exchange))
            return {busy(r.exchange), lastPostingDate(s_)};
        // Days are posted one after another: the day after the last one
        // the screen saw posted, that day again, or an earlier one.
        if (r.heldLastDate.isValid() && r.heldLastDate.daysTo(r.date) > 1)
            return {said(Outcome::Refused, QStringLiteral("Validate"),
                         QStringLiteral("Invalid Posting Date: Previous Posting Date Missing")),
                    r.heldLastDate};
        deleteAdvanceDay(s_, work, r.exchange, r.date);
        if (r.deleteOnly) {
            out.result = said(Outcome::Done, message, QStringLiteral("Advance Posting Deletion Successfully"));
        } else {
            out.result.rows = AdvancePosting(s_, work, r.exchange, r.date, r.forfeitAccount.trimmed(), r.basis).post();
            // Emptied inside the run's transaction: a failure after this
            // point leaves the marker as it was.
            const QString marker = s_.table(tables::ADV_MAX);
            s_.db().execute(QStringLiteral("DELETE FROM %1").arg(marker));
            s_.db().execute(QStringLiteral("INSERT INTO %1 (WDATE) VALUES (?)").arg(marker), {r.date});
            out.result.outcome = Outcome::Done;
            if (!r.batchMode)
                out.result.message = {message, QStringLiteral("Advance Posting Completed"), ui::Icon::Information,
                                      ui::Buttons::Ok};
        }
        out.lastDate = lastPostingDate(s_);
        work.commit();
    } catch (const DateLocked& e) {
        out = {lockedDateRefusal(e), lastPostingDate(s_)};
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another
        // workstation's run meets this one's begin as ORA-00054.
        out = {e.is(db::ora::ResourceBusy) ? busy(r.exchange) : failed(e), lastPostingDate(s_)};
    } catch (const std::exception& e) {
        out = {failed(e), lastPostingDate(s_)};
    }
    return out;
}

}  // namespace velto::billing
