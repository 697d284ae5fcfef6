/*
 * Posts the advance brokerage for a span of days by running AdvancePostingRun once per day, oldest
 * first. The first failing day ends the step, and its date is put before the message.
 */
#include "AdvanceRuns.h"

#include "batch/BatchSettings.h"
#include "billing/advance/AdvancePostingRun.h"
#include "common/Session.h"

namespace velto::batch {

StepOutcome postAdvanceBrokerage(StepRun& run) {
    const BatchPlan& plan = run.plan;
    const auto settings = readBatchSettings(run.s, plan.exchange);
    const QString code = settings ? settings->advanceControlCode.trimmed() : QString();
    if (code.isEmpty())
        return stepOutcome(Outcome::Refused, QStringLiteral("Advance Control Code Not Defined"));
    // With the previous day on Friday the 5th and the plan on Monday the 8th, the 6th, 7th and 8th
    // are run. A previous day that is invalid or not before the plan's date leaves that date
    // alone.
    const QDate first =
        plan.previousDay.isValid() && plan.previousDay < plan.date ? plan.previousDay.addDays(1) : plan.date;
    qint64 rows = 0;
    QString said;
    for (QDate day = first; day <= plan.date; day = day.addDays(1)) {
        billing::AdvancePostingRequest r;
        r.exchange = plan.exchange;
        r.date = day;
        r.forfeitAccount = code;
        r.basis = billing::AdvanceBasis::TradeDate;
        r.deleteOnly = plan.deleteOnly;
        r.batchMode = true;
        const billing::AdvancePostingResult result = billing::AdvancePostingRun(run.s).run(r);
        if (result.result.failed())
            return stepOutcome(
                result.result.outcome,
                QStringLiteral("%1: %2").arg(day.toString(QStringLiteral("dd-MM-yyyy")), result.result.message.text));
        // Rows add up over the days, while the message kept is the last day's.
        rows += result.result.rows;
        said = result.result.message.text;
    }
    return stepOutcome(Outcome::Done, said, rows);
}

}  // namespace velto::batch
