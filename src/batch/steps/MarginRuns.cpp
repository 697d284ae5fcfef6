#include "MarginRuns.h"

#include "common/ParameterRow.h"
#include "common/Session.h"
#include "margin/DailyMarginPosting.h"
#include "margin/MarginFileImport.h"
#include "margin/MarginJobs.h"
#include "margin/MarginPostingDefaults.h"

namespace velto::batch {

namespace {

// The margin posting's one question, as the batch answers it.
class MarginQuestions : public margin::MarginPostingPrompts {
public:
    explicit MarginQuestions(StepQuestions& questions) : questions_(questions) {}
    bool proceedWithoutPreviousDate() override {
        return questions_.ask(QStringLiteral("Margin Not Posted Previous Date! Do U Want to Proceed"),
                              QuestionKind::KeepsData);
    }
    // The batch commits without "Confirm"; never asked.
    bool confirm() override { return true; }

private:
    StepQuestions& questions_;
};

// The kind of margins a run imports and posts: the customer firms' chain
// reads its margin file with the MG12 reader, so it posts MG12 rows too (an
// MG13 posting of that day would find no client and only reverse the
// previous day's margins).
QString marginKind(const BatchPlan& plan) {
    if (plan.variant == BatchVariant::Customer)
        return QStringLiteral("MG12");
    return plan.marginFileType.isEmpty() ? QStringLiteral("MG13") : plan.marginFileType;
}

}  // namespace

StepOutcome importMargins(StepRun& run) {
    const BatchPlan& plan = run.plan;
    const std::optional<ParameterRow> row = ParameterRow::of(run.s, plan.exchange, {QStringLiteral("PROCODE")});
    margin::MarginImportRequest r;
    r.exchange = plan.exchange;
    r.tradeDate = plan.date;
    r.proCode = row ? row->text(QStringLiteral("PROCODE")) : QString();
    r.basis = plan.marginBasis == QLatin1String("SHORT") ? margin::CodeBasis::Short : margin::CodeBasis::Actual;
    r.deletePreviousOnly = plan.deleteOnly;
    r.batchMode = true;
    r.companyName = run.s.vars.companyName;
    r.compPrefix = run.s.vars.compPrefix;
    const bool mg12 = marginKind(plan) == QLatin1String("MG12");
    if (mg12) {
        r.mg12Path = plan.marginFile;
        r.onlyReader = QStringLiteral("NSE_MG12import");
    } else {
        r.mg13Path = plan.marginFile;
    }
    if (mg12 && !plan.deleteOnly && margin::marginJobs(r, {}).isEmpty())
        return StepOutcome::of(Outcome::Refused,
                               QStringLiteral("The margin import of %1 reads no MG12 file.").arg(plan.exchange));
    const margin::MarginImportResult result = margin::MarginFileImport(run.s).run(r);

    StepOutcome step;
    step.file = plan.marginFile;
    QStringList messages;
    for (const ui::Message& m : result.messages)
        messages << m.text;
    for (const margin::MarginFileResult& file : result.files) {
        step.rows += file.rows;
        if (!file.badLines.isEmpty())
            step.notes << file.badLines.summary();
    }
    step.notes << result.missingCodes;
    if (result.failed || !result.missingCodes.isEmpty()) {
        const bool error = std::any_of(result.files.cbegin(), result.files.cend(),
                                       [](const margin::MarginFileResult& f) { return f.outcome == Outcome::Failed; });
        step.status = error ? Outcome::Failed : Outcome::Refused;
        // The codes in the message itself: the run stops here, before the
        // posting would leave those clients' margins out.
        if (!result.missingCodes.isEmpty())
            messages << result.missingCodes.join(QStringLiteral(", "));
        step.message = messages.join(u'\n');
        return step;
    }
    step.status = Outcome::Done;
    step.notes << messages;
    return step;
}

StepOutcome postMargins(StepRun& run) {
    const BatchPlan& plan = run.plan;
    margin::MarginPostingRequest r;
    r.exchange = plan.exchange;
    r.fileType = marginKind(plan);
    r.marginDate = plan.date;
    r.postingDate = plan.marginPostingDate;
    r.revMarginDate = plan.reversalDate;
    // A company's first margin day has nothing to take back.
    const bool firstDay = !plan.deleteOnly && !r.revMarginDate.isValid() &&
                          !margin::DailyMarginPosting::postedBefore(run.s, r.exchange, r.fileType, r.marginDate);
    r.withoutReversal = firstDay;
    r.controlAccount = margin::MarginPostingDefaults::controlAccount(run.s, plan.exchange, {});
    r.deleteOnly = plan.deleteOnly;
    // What the posting window opens with for the firms that have their own.
    const QString& company = run.s.vars.companyName;
    r.includeMtmLoss = company.startsWith(QLatin1String("PAV")) || company.startsWith(QLatin1String("COR"));
    if (run.s.vars.compPrefix == QLatin1String("PAV")) {
        r.excludeSpecialMargin = plan.exchange == QLatin1String("NSE");
        r.excludeNetBuyPremium = plan.exchange == QLatin1String("BSE");
    }
    r.batchMode = true;
    r.companyName = company;
    r.userId = run.userId();
    r.machineIp = run.s.vars.machineIp;
    MarginQuestions questions(run.questions);
    const margin::MarginPostingResult result = margin::DailyMarginPosting(run.s).run(r, questions);
    if (result.end == margin::MarginPostingResult::End::Declined)
        return declinedStep(run.questions.declined().value_or(result.message.text));
    StepOutcome step = stepOutcome(result);
    if (firstDay && !step.stops())
        step.notes << QStringLiteral("No earlier %1 margin of %2 is posted: nothing was reversed.")
                          .arg(r.fileType, r.exchange);
    return step;
}

}  // namespace velto::batch
