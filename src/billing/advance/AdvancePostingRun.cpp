#include "AdvancePostingRun.h"

#include "AdvanceDeletion.h"

namespace velto::billing {

namespace {

RunResult said(Outcome outcome, const QString& title, const QString& text) {
    RunResult r;
    r.outcome = outcome;
    r.message = {title, text, ui::Icon::Information, ui::Buttons::Ok};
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
        db::Transaction work(s_.db());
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
    } catch (const std::exception& e) {
        out.result = {};
        out.result.outcome = Outcome::Failed;
        out.result.message = {QStringLiteral("Error"), QString::fromUtf8(e.what()), ui::Icon::Critical,
                              ui::Buttons::Ok};
        out.lastDate = lastPostingDate(s_);
    }
    return out;
}

}  // namespace velto::billing
