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
    const bool mg12 = plan.variant == BatchVariant::Customer;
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
    if (result.failed) {
        const bool error = std::any_of(result.files.cbegin(), result.files.cend(),
                                       [](const margin::MarginFileResult& f) { return f.outcome == Outcome::Failed; });
        step.status = error ? Outcome::Failed : Outcome::Refused;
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
    r.fileType = plan.marginFileType.isEmpty() ? QStringLiteral("MG13") : plan.marginFileType;
    r.marginDate = plan.date;
    r.postingDate = plan.marginPostingDate;
    r.revMarginDate = plan.reversalDate;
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
    return stepOutcome(result);
}

}  // namespace velto::batch
