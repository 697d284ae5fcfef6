/*
 * Runs DailyBatch on fake engines, prompts and captions, and checks which steps of a chain are
 * called, where the batch stops and what it reports. A plan goes in with its steps ticked; the
 * engines record the kinds they are called for, and a test can give a step an outcome, an action
 * to perform or no engine at all. The result holds an entry for each step reached, including those
 * that did not run, with a completed flag and a closing message built from the step that stopped
 * the batch.
 */
#include "BatchFakes.h"
#include "common/Session.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::batch;
using namespace velto::batch::fakes;

namespace {

using K = StepKind;

// One row of the selection table. The entries of expiring add steps to the chain: FUT brings in
// FuturesExpiryBills and OPT brings in OptionExpiryBills. The order of called counts, because the
// lists are compared element by element.
struct SelectionCase {
    const char* name;
    BatchVariant variant;
    bool deleteOnly;
    QStringList expiring;
    QList<K> called;
};

class StepSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(StepSelection, RunsTheTickedStepsOfItsChain) {
    const SelectionCase& c = GetParam();
    // With every step ticked, whatever is absent from the calls was left out by the variant, by
    // deleteOnly or by the expiring list, and not by the plan's ticks.
    BatchPlan plan = everyStep(c.variant);
    plan.deleteOnly = c.deleteOnly;
    RecordingEngines engines;
    engines.expiring = c.expiring;
    ScriptedPrompts prompts;
    Captions captions;
    Session session;
    const BatchResult result = DailyBatch(engines).run(session, plan, prompts, captions);
    EXPECT_EQ(engines.called, c.called);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.message.text, QStringLiteral("Successfully Completed Process"));
    EXPECT_EQ(result.steps.size(), chainOf(c.variant).size()) << "every step is logged, run or not";
}

// In the standard chain deleteOnly leaves out Trades, Brokerage, SchemeBrokerage, ContractNumbers,
// HtmlNotes and OptionMtm. In the customer chain it leaves out Trades, BseTrades and Brokerage.
// The bill and margin posting steps still run in both, and so do the expiry bills when their kind
// expires, as the standard case with FUT and OPT shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepSelection,
    ::testing::Values(SelectionCase{"StandardNoExpiry",
                                    BatchVariant::Standard,
                                    false,
                                    {},
                                    {K::Trades, K::ClosingPrices, K::Positions, K::Margins, K::Brokerage,
                                     K::SchemeBrokerage, K::FuturesBills, K::OptionBills, K::ContractNumbers,
                                     K::MarginPosting, K::HtmlNotes, K::AdvanceBrokerage, K::OptionMtm}},
                      SelectionCase{
                          "StandardFuturesExpiry",
                          BatchVariant::Standard,
                          false,
                          {"FUT"},
                          {K::Trades, K::ClosingPrices, K::Positions, K::Margins, K::Brokerage, K::SchemeBrokerage,
                           K::FuturesBills, K::FuturesExpiryBills, K::OptionBills, K::ContractNumbers, K::MarginPosting,
                           K::HtmlNotes, K::AdvanceBrokerage, K::OptionMtm}},
                      // The clean-up of a day builds nothing on the bills it cancels.
                      SelectionCase{"StandardDeleteOnly",
                                    BatchVariant::Standard,
                                    true,
                                    {"FUT", "OPT"},
                                    {K::ClosingPrices, K::Positions, K::Margins, K::FuturesBills, K::FuturesExpiryBills,
                                     K::OptionBills, K::OptionExpiryBills, K::MarginPosting, K::AdvanceBrokerage}},
                      SelectionCase{"CustomerOptionExpiry",
                                    BatchVariant::Customer,
                                    false,
                                    {"OPT"},
                                    {K::ReferenceRates, K::Trades, K::BseTrades, K::ClosingPrices, K::BseClosingPrices,
                                     K::Positions, K::Margins, K::StampDuty, K::Brokerage, K::FuturesBills,
                                     K::OptionBills, K::OptionExpiryBills, K::MarginPosting}},
                      SelectionCase{"CustomerDeleteOnly",
                                    BatchVariant::Customer,
                                    true,
                                    {},
                                    {K::ReferenceRates, K::ClosingPrices, K::BseClosingPrices, K::Positions, K::Margins,
                                     K::StampDuty, K::FuturesBills, K::OptionBills, K::MarginPosting}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DailyBatch, AnUntickedStepIsNotRunAndNothingRunsWithNoneTicked) {
    BatchPlan plan = everyStep(BatchVariant::Standard);
    plan.brokerage = false;
    RecordingEngines engines;
    ScriptedPrompts prompts;
    Captions captions;
    Session session;
    BatchResult result = DailyBatch(engines).run(session, plan, prompts, captions);
    EXPECT_FALSE(engines.called.contains(K::Brokerage));
    EXPECT_FALSE(captions.shown.contains(QStringLiteral("Brokerage Calculating")));
    // Index 4 is Brokerage, which follows trades, closing prices, positions and margins. An
    // unticked step keeps its entry, so the indexes do not shift with the ticks.
    EXPECT_EQ(result.steps[4].outcome.status, Outcome::NotRun);

    // A default plan has no step ticked. Steps that were not asked for do not stop the batch, so
    // it still counts as completed.
    BatchPlan none;
    none.exchange = QStringLiteral("NSE");
    RecordingEngines idle;
    result = DailyBatch(idle).run(session, none, prompts, captions);
    EXPECT_TRUE(idle.called.isEmpty());
    EXPECT_TRUE(result.completed);
}

TEST(DailyBatch, StopsAtTheFirstRefusedOrFailedStepInBothVariants) {
    for (const BatchVariant variant : {BatchVariant::Standard, BatchVariant::Customer}) {
        RecordingEngines engines;
        engines.outcomes[K::ClosingPrices] = StepOutcome::of(Outcome::Refused, QStringLiteral("File Not Found!"));
        // Trades comes before ClosingPrices in both chains, so a batch that gets as far as the
        // refusal also shows that AlreadyDone lets the next step run.
        engines.outcomes[K::Trades] = StepOutcome::of(Outcome::AlreadyDone, QStringLiteral("nothing new"));
        ScriptedPrompts prompts;
        Captions captions;
        Session session;
        const BatchResult result = DailyBatch(engines).run(session, everyStep(variant), prompts, captions);
        EXPECT_FALSE(result.completed);
        EXPECT_EQ(engines.called.last(), K::ClosingPrices) << "no later step runs";
        EXPECT_EQ(result.stopStep, QStringLiteral("Importing Closing Rates"));
        EXPECT_EQ(result.message.text, QStringLiteral("Batch stopped at Importing Closing Rates: File Not Found!"));
        EXPECT_EQ(result.message.icon, ui::Icon::Critical);
    }
}

TEST(DailyBatch, AnEngineErrorFailsItsStep) {
    class Throwing : public RecordingEngines {
        StepOutcome run(Session&, StepKind kind, const BatchPlan&, BatchPrompts&) override {
            // The steps ahead of Brokerage report Done, so the exception arrives in the middle of
            // the batch. It must not escape from DailyBatch::run, but become a Failed outcome that
            // carries the exception's text.
            if (kind == K::Brokerage)
                throw std::runtime_error("ORA-00054: resource busy");
            return StepOutcome::of(Outcome::Done);
        }
    } engines;
    ScriptedPrompts prompts;
    Captions captions;
    Session session;
    const BatchResult result = DailyBatch(engines).run(session, everyStep(BatchVariant::Standard), prompts, captions);
    // The failed step is the last entry because the batch stops there and logs nothing after it.
    EXPECT_EQ(result.steps.last().outcome.status, Outcome::Failed);
    EXPECT_EQ(result.message.text, QStringLiteral("Batch stopped at Brokerage Calculating: ORA-00054: resource busy"));
}

TEST(DailyBatch, AStepWithoutItsEngineIsRefusedNeverPassedOver) {
    RecordingEngines engines;
    engines.missing = {K::Positions};
    ScriptedPrompts prompts;
    Captions captions;
    Session session;
    const BatchResult result = DailyBatch(engines).run(session, everyStep(BatchVariant::Standard), prompts, captions);
    EXPECT_FALSE(engines.called.contains(K::Positions));
    // The step is named twice because the message joins the place of the stop to the refusal's own
    // text, which names the step again.
    EXPECT_EQ(result.message.text,
              QStringLiteral("Batch stopped at Importing Position: Importing Position: not available in this version"));
    // Captions are numbered from 1: trades and closing prices are 1 and 2, and 3 is the refused
    // positions step, whose caption must be closed as well.
    EXPECT_EQ(captions.ended, (QList<int>{1, 2, 3})) << "every step that was met ends, run or not";
}

// A question answered No keeps the day's data: unattended, nobody decided
// the day is done, so the step is refused with the question; attended, the
// user did, and the engine's own outcome stands.
TEST(DailyBatch, UnattendedAQuestionAnsweredNoRefusesItsStepAndEveryAnswerIsKept) {
    const QString question = QStringLiteral("Margin Not Posted Previous Date! Do U Want to Proceed");
    for (const bool attended : {false, true}) {
        RecordingEngines engines;
        // The hook acts in the middle of the step, as a real engine would. The returned answer is
        // not used here, since what matters is that the batch itself notes the question and its
        // answer.
        engines.during[K::MarginPosting] = [&](Session&, BatchPrompts& prompts) {
            prompts.ask(question);
            prompts.tell(QStringLiteral("Posting Cancelled"));
        };
        // The engine reports NotRun in both rounds, so the Refused expected in the unattended
        // round has to come from the batch and not from the engine.
        engines.outcomes[K::MarginPosting] = StepOutcome::of(Outcome::NotRun);
        ScriptedPrompts prompts(attended, false);
        Captions captions;
        Session session;
        const BatchResult result =
            DailyBatch(engines).run(session, everyStep(BatchVariant::Standard), prompts, captions);
        // Index 11 is MarginPosting. Both expiry-bill steps keep their entries, at 7 and 9,
        // although nothing expires here; without them the index would be 9.
        const StepOutcome& margin = result.steps[11].outcome;
        EXPECT_EQ(margin.answers, QStringList{question + QStringLiteral(" - No")});
        EXPECT_EQ(margin.notes, QStringList{QStringLiteral("Posting Cancelled")});
        EXPECT_EQ(margin.status, attended ? Outcome::NotRun : Outcome::Refused);
        EXPECT_EQ(result.completed, attended);
        EXPECT_EQ(result.message.text, attended ? QStringLiteral("Successfully Completed Process")
                                                : QStringLiteral("Batch stopped at Margin Posting: ") + question);
    }
}

}  // namespace
