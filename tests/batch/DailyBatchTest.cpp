#include "batch/DailyBatch.h"
#include "common/Session.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::batch;

namespace {

// Records every engine the chain calls and answers as told.
class RecordingEngines : public BatchEngines {
public:
    StepOutcome run(Session&, StepKind kind, const BatchPlan& plan, BatchPrompts&) override {
        called.append(kind);
        deleteOnlyHanded.append(plan.deleteOnly);
        return outcomes.value(kind, StepOutcome::of(Outcome::Done));
    }
    bool expires(Session&, const BatchPlan&, const QString& instrument) override {
        return expiring.contains(instrument);
    }
    QList<StepKind> called;
    QList<bool> deleteOnlyHanded;
    QHash<StepKind, StepOutcome> outcomes;
    QStringList expiring;
};

class SilentPrompts : public BatchPrompts {
public:
    bool attended() const override { return false; }
    bool ask(const QString&) override { return false; }
    void tell(const QString&) override {}
};

class Captions : public BatchProgress {
public:
    void stepStarted(const BatchStep& step) override { shown.append(step.caption); }
    QStringList shown;
};

BatchPlan everyStep(BatchVariant variant) {
    BatchPlan p;
    p.exchange = QStringLiteral("NSE");
    p.date = QDate(2024, 3, 27);
    p.variant = variant;
    p.referenceRates = p.trades = p.bseTrades = p.closingPrices = p.bseClosingPrices = p.positions = p.margins =
        p.stampDuty = p.brokerage = p.schemeBrokerage = p.futuresBills = p.optionBills = p.contractNumbers =
            p.marginPosting = p.htmlNotes = p.advanceBrokerage = p.optionMtm = true;
    return p;
}

using K = StepKind;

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
    BatchPlan plan = everyStep(c.variant);
    plan.deleteOnly = c.deleteOnly;
    RecordingEngines engines;
    engines.expiring = c.expiring;
    SilentPrompts prompts;
    Captions captions;
    Session session;
    const BatchResult result = DailyBatch(engines).run(session, plan, prompts, captions);
    EXPECT_EQ(engines.called, c.called);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.message.text, QStringLiteral("Successfully Completed Process"));
    EXPECT_EQ(result.steps.size(), chainOf(c.variant).size()) << "every step is logged, run or not";
}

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
    SilentPrompts prompts;
    Captions captions;
    Session session;
    BatchResult result = DailyBatch(engines).run(session, plan, prompts, captions);
    EXPECT_FALSE(engines.called.contains(K::Brokerage));
    EXPECT_FALSE(captions.shown.contains(QStringLiteral("Brokerage Calculating")));
    EXPECT_EQ(result.steps[4].outcome.status, Outcome::NotRun);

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
        engines.outcomes[K::Trades] = StepOutcome::of(Outcome::AlreadyDone, QStringLiteral("nothing new"));
        SilentPrompts prompts;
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
            if (kind == K::Brokerage)
                throw std::runtime_error("ORA-00054: resource busy");
            return StepOutcome::of(Outcome::Done);
        }
    } engines;
    SilentPrompts prompts;
    Captions captions;
    Session session;
    const BatchResult result = DailyBatch(engines).run(session, everyStep(BatchVariant::Standard), prompts, captions);
    EXPECT_EQ(result.steps.last().outcome.status, Outcome::Failed);
    EXPECT_EQ(result.message.text, QStringLiteral("Batch stopped at Brokerage Calculating: ORA-00054: resource busy"));
}

}  // namespace
