/*
 * Turns a batch step into a run of the billing engines and the engine's ending back into a step
 * outcome. postBills() builds the request from the plan, picks the futures or option engine and
 * answers its prompts through BillQuestions. reopenBilledDay() uses the same path with deleteOnly
 * set to cancel bills before a new pricing. postOptionMtm() stands apart, with a request and
 * engine of its own.
 */
#include "BillRuns.h"

#include "billing/BillMasterChecks.h"
#include "billing/BillRun.h"
#include "billing/FuturesBillRun.h"
#include "billing/FuturesDataChecks.h"
#include "billing/OptionBillRun.h"
#include "billing/OptionMtmPosting.h"
#include "billing/TaxExemptions.h"
#include "common/Session.h"
#include "schema/Tables.h"

namespace velto::batch {

namespace {

using billing::BillType;

// A bill run's windows as the batch's questions and notes.
class BillQuestions : public billing::BillRunPrompts {
public:
    // Both references are kept, so the session and the questions must outlive the engine's run.
    BillQuestions(const Session& s, StepQuestions& questions) : s_(s), questions_(questions) {}

    void progress(const QString&) override {}
    bool continueWithoutReferenceRate() override {
        return questions_.ask(QStringLiteral("Ref Rate is not defined in Rate Master! Do U want to Proceed?"),
                              QuestionKind::KeepsData);
    }
    bool continueWithoutBrokerage(const QStringList& clients) override {
        return questions_.ask(
            QStringLiteral("%1: %2. Continue?")
                .arg(billing::FuturesDataChecks::kNoBrokerageReason, clients.join(QStringLiteral(", "))),
            QuestionKind::KeepsData);
    }
    // The batch posts the day's expiry bills in its next step, whose switch
    // is the daily bills': a reminder to do so would tell of what follows.
    void expiryReminder(const QString&) override {}
    // The prompt brings only the date, exchange and client, so the exempt clients are listed again
    // here to name them in the question.
    bool confirmTaxExemptions(const QDate& tradeDate, const QString& exchange, const QString& client) override {
        QStringList codes;
        for (const billing::TaxExemption& e :
             billing::TaxExemptions::list(s_, tradeDate, exchange, client, false, false))
            codes << e.code;
        return questions_.ask(
            QStringLiteral("Clients exempt from charges on %1: %2. Continue?")
                .arg(tradeDate.toString(QStringLiteral("dd-MM-yyyy")), codes.join(QStringLiteral(", "))),
            QuestionKind::KeepsData);
    }
    // The message is kept for postBills(), which uses it when the run's result has no text. The
    // codes go out at once as a note, since the result would not carry them.
    void masterCheckFailed(const billing::MasterCheckFinding& finding) override {
        masterCheck = finding.message;
        if (!finding.codes.isEmpty())
            questions_.note(finding.codes.join(QStringLiteral(", ")));
    }
    // The batch commits without the trial difference; never asked.
    bool confirmTrialDifference(double) override { return true; }

    QString masterCheck;  // a failed master check's message: the run's refusal

private:
    const Session& s_;
    StepQuestions& questions_;
};

// Any kind not named gives the daily futures type, so callers must pass one of the four bill
// steps; FuturesBills itself relies on the default.
BillType billType(StepKind kind) {
    switch (kind) {
    case StepKind::FuturesExpiryBills:
        return BillType::DlyExp;
    case StepKind::OptionBills:
        return BillType::OptDly;
    case StepKind::OptionExpiryBills:
        return BillType::OptExp;
    default:
        return BillType::DlyMtm;
    }
}

}  // namespace

StepOutcome postBills(StepRun& run, StepKind kind) {
    const BatchPlan& plan = run.plan;
    const bool options = kind == StepKind::OptionBills || kind == StepKind::OptionExpiryBills;
    billing::BillRunRequest r;
    r.exchange = plan.exchange;
    r.tradeDate = plan.date;
    r.type = billType(kind);
    // The daily bills take the dates the batch shows; the expiry bills
    // settle by the one rule of the bills' dates.
    if (!isExpiryStep(kind)) {
        r.postingDate = options ? plan.optionPostingDate : plan.billPostingDate;
        r.previousDay = plan.previousDay;
    }
    r.deleteOnly = plan.deleteOnly;
    // On for every company except those whose name starts with this prefix; the comparison is
    // case-sensitive.
    r.brokerageOnExpiry = !run.s.vars.companyName.startsWith(QLatin1String("ZIRFU"));
    r.batchMode = true;

    // Lives beyond the run because masterCheck is read from it afterwards.
    BillQuestions questions(run.s, run.questions);
    std::unique_ptr<billing::BillRun> engine;
    if (options)
        engine = std::make_unique<billing::OptionBillRun>(run.s);
    else
        engine = std::make_unique<billing::FuturesBillRun>(run.s);
    const billing::BillRunResult result = engine->run(r, questions);

    switch (result.end) {
    case billing::BillRunEnd::Committed:
    case billing::BillRunEnd::DeletedOnly:
        // The row count is the sum of bills, ledger lines and stock lines: 3 bills with 6 ledger
        // lines and 2 stock lines report 11.
        return stepOutcome(Outcome::Done, result.message.text, result.bills + result.ledgerLines + result.stockLines);
    case billing::BillRunEnd::Declined:
        // The question the user declined is the better explanation; the engine's message serves
        // only when none was recorded.
        return declinedStep(run.questions.declined().value_or(result.message.text));
    case billing::BillRunEnd::Failed:
        return StepOutcome::of(Outcome::Failed, result.message.text.isEmpty() ? result.error : result.message.text);
    default:
        // Every remaining ending counts as a refusal, explained by the failed master check if the
        // engine gave no text.
        return StepOutcome::of(Outcome::Refused,
                               result.message.text.isEmpty() ? questions.masterCheck : result.message.text);
    }
}

namespace {

// The day's trades a bill of `type` marked billed.
bool billed(Session& s, const BatchPlan& plan, BillType type) {
    // Expiry bills cover trades that expire on their own trade date, daily bills the others. For a
    // trade of the 25th expiring on the 25th, only the expiry type matches. One posted row is
    // enough, as only its existence is asked.
    return s.db().exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND INSTRUMENT_TYPE "
                       "LIKE ? AND EXPIRYDATE %2 TRADE_DATE AND POSTINGFLAG IS NOT NULL")
            .arg(s.table(tables::CUTRNMAST), billing::isExpiryBill(type) ? QStringLiteral("=") : QStringLiteral("<>")),
        {plan.date, plan.exchange, billing::isOptionBill(type) ? QStringLiteral("OPT%") : QStringLiteral("FUT%")});
}

}  // namespace

StepOutcome reopenBilledDay(StepRun& run) {
    const BatchPlan& plan = run.plan;
    StepOutcome reopened = StepOutcome::of(Outcome::Done);
    // A delete-only plan has its bills removed by the bill steps themselves and posts none again.
    if (plan.deleteOnly)
        return reopened;
    // The expiry bills before the daily ones they follow.
    const std::pair<StepKind, bool> kinds[] = {{StepKind::OptionExpiryBills, plan.optionBills},
                                               {StepKind::OptionBills, plan.optionBills},
                                               {StepKind::FuturesExpiryBills, plan.futuresBills},
                                               {StepKind::FuturesBills, plan.futuresBills}};
    for (const auto& [kind, posted] : kinds) {
        // Kinds the plan will not post are left alone even if billed, because no later step would
        // restore them.
        if (!posted || !billed(run.s, plan, billType(kind)))
            continue;
        // A copy, so that the caller's plan keeps deleteOnly false and the later bill steps still
        // post. It is declared before the StepRun that uses it and outlives it.
        BatchPlan cancelling = plan;
        cancelling.deleteOnly = true;
        StepRun cancel{run.s, cancelling, run.questions, run.workFolder};
        StepOutcome cancelled = postBills(cancel, kind);
        // Stops at the first cancellation that does not go through; the kinds after it stay
        // billed, and the notes gathered so far are dropped with `reopened`.
        if (cancelled.stops())
            return cancelled;
        reopened.notes << QStringLiteral("The day's %1 bills were cancelled, to be posted again after the pricing.")
                              .arg(billing::billTypeCode(billType(kind)));
    }
    return reopened;
}

// The reversal date is looked up as the latest posting before the position date, not taken as the
// day before, so gaps such as holidays need no special case. Date and control account are both
// sought for the plan's exchange.
StepOutcome postOptionMtm(StepRun& run) {
    billing::OptionMtmRequest r;
    r.exchange = run.plan.exchange;
    r.positionDate = run.plan.date;
    r.reversalDate = billing::OptionMtmPosting::latestPostingBefore(run.s, r.exchange, r.positionDate);
    r.controlAccount = billing::OptionMtmPosting::controlAccount(run.s, r.exchange);
    r.userId = run.s.vars.loginName;
    return stepOutcome(billing::OptionMtmPosting(run.s).run(r));
}

}  // namespace velto::batch
