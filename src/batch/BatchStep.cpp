#include "BatchStep.h"

namespace velto::batch {

const QList<BatchStep>& standardChain() {
    static const QList<BatchStep> chain{
        {StepKind::Trades, QStringLiteral("Importing Trades")},
        {StepKind::ClosingPrices, QStringLiteral("Importing Closing Rates")},
        {StepKind::Positions, QStringLiteral("Importing Position")},
        {StepKind::Margins, QStringLiteral("MG13 Importing")},
        {StepKind::Brokerage, QStringLiteral("Brokerage Calculating")},
        {StepKind::SchemeBrokerage, QStringLiteral("Scheme Brokerage Calculating")},
        {StepKind::FuturesBills, QStringLiteral("Bill Posting")},
        {StepKind::FuturesExpiryBills, QStringLiteral("Bill Posting of Expiry Billing")},
        {StepKind::OptionBills, QStringLiteral("Option Bill Posting")},
        {StepKind::OptionExpiryBills, QStringLiteral("Bill Option Posting of Expiry Billing")},
        {StepKind::ContractNumbers, QStringLiteral("Generating Contract Note No.")},
        {StepKind::MarginPosting, QStringLiteral("Margin Posting")},
        {StepKind::HtmlNotes, QStringLiteral("Generating Contract Note HTML")},
        {StepKind::AdvanceBrokerage, QStringLiteral("Advance Brok Process")},
        {StepKind::OptionMtm, QStringLiteral("Option MTM Posting")},
    };
    return chain;
}

const QList<BatchStep>& customerChain() {
    static const QList<BatchStep> chain{
        {StepKind::ReferenceRates, QStringLiteral("Importing Ref File ")},
        {StepKind::Trades, QStringLiteral("Importing Trades NSE ")},
        {StepKind::BseTrades, QStringLiteral("Importing Trades BSE")},
        {StepKind::ClosingPrices, QStringLiteral("Importing Closing Rates")},
        {StepKind::BseClosingPrices, QStringLiteral("Importing Closing Rates")},
        {StepKind::Positions, QStringLiteral("Importing Position")},
        {StepKind::Margins, QStringLiteral("MG12 Importing")},
        {StepKind::StampDuty, QStringLiteral("Stamp Importing")},
        {StepKind::Brokerage, QStringLiteral("Brokerage Calculating")},
        {StepKind::FuturesBills, QStringLiteral("Bill Posting")},
        {StepKind::FuturesExpiryBills, QStringLiteral("Bill Posting of Expiry Billing")},
        {StepKind::OptionBills, QStringLiteral("Option Bill Posting")},
        {StepKind::OptionExpiryBills, QStringLiteral("Bill Option Posting of Expiry Billing")},
        {StepKind::MarginPosting, QStringLiteral("Margin Posting")},
    };
    return chain;
}

const QList<BatchStep>& chainOf(BatchVariant variant) {
    return variant == BatchVariant::Customer ? customerChain() : standardChain();
}

namespace {

// The plan's switch of a step, writable or not as the plan is.
template <typename Plan>
auto& switchIn(StepKind kind, Plan& p) {
    switch (kind) {
    case StepKind::ReferenceRates:
        return p.referenceRates;
    case StepKind::Trades:
        return p.trades;
    case StepKind::BseTrades:
        return p.bseTrades;
    case StepKind::ClosingPrices:
        return p.closingPrices;
    case StepKind::BseClosingPrices:
        return p.bseClosingPrices;
    case StepKind::Positions:
        return p.positions;
    case StepKind::Margins:
        return p.margins;
    case StepKind::StampDuty:
        return p.stampDuty;
    case StepKind::Brokerage:
        return p.brokerage;
    case StepKind::SchemeBrokerage:
        return p.schemeBrokerage;
    case StepKind::FuturesBills:
    case StepKind::FuturesExpiryBills:
        return p.futuresBills;
    case StepKind::OptionBills:
    case StepKind::OptionExpiryBills:
        return p.optionBills;
    case StepKind::ContractNumbers:
        return p.contractNumbers;
    case StepKind::MarginPosting:
        return p.marginPosting;
    case StepKind::HtmlNotes:
        return p.htmlNotes;
    case StepKind::AdvanceBrokerage:
        return p.advanceBrokerage;
    case StepKind::OptionMtm:
        return p.optionMtm;
    }
    Q_UNREACHABLE();
}

// Steps that make the day's figures: a clean-up of the day leaves them out.
// The numbering, the HTML notes and the option MTM would work on bills the
// same run has just cancelled.
bool buildsTheDay(StepKind kind) {
    switch (kind) {
    case StepKind::Trades:
    case StepKind::BseTrades:
    case StepKind::Brokerage:
    case StepKind::SchemeBrokerage:
    case StepKind::ContractNumbers:
    case StepKind::HtmlNotes:
    case StepKind::OptionMtm:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool& stepSwitch(StepKind kind, BatchPlan& plan) { return switchIn(kind, plan); }

std::optional<QString> leftOut(StepKind kind, const BatchPlan& plan) {
    if (!switchIn(kind, plan))
        return QStringLiteral("not ticked");
    if (plan.deleteOnly && buildsTheDay(kind))
        return QStringLiteral("Delete Only");
    return std::nullopt;
}

bool isExpiryStep(StepKind kind) { return kind == StepKind::FuturesExpiryBills || kind == StepKind::OptionExpiryBills; }

QString expiryInstrument(StepKind kind) {
    return kind == StepKind::FuturesExpiryBills ? QStringLiteral("FUT") : QStringLiteral("OPT");
}

QString notAvailable(const QString& caption) { return caption + QStringLiteral(": not available in this version"); }

}  // namespace velto::batch
