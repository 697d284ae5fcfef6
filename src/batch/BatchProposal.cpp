/*
 * Builds the plan a batch screen or an unattended run starts from. proposeBatchDay takes the ticks
 * of initialPlan and hands them to proposeOver, which lays the exchange's settings, file names,
 * dates and code basis over them; a screen that already shows something can call proposeOver
 * directly. A value that cannot be found mostly leaves the plan's earlier one standing, so the
 * order is defaults first, settings second. untickUnavailable comes last, because it needs the
 * final ticks.
 */
#include "BatchProposal.h"

#include "BatchDayFiles.h"
#include "BatchSettings.h"
#include "DailyBatch.h"
#include "common/ParameterRow.h"
#include "common/Session.h"
#include "common/WorkingDays.h"

namespace velto::batch {

namespace {

// The firms that post a day's margins on the day itself.
bool postsMarginsOnTheDay(const Session& s) {
    const QString& prefix = s.vars.compPrefix;
    return prefix == QLatin1String("ZOW") || prefix == QLatin1String("VYN") || prefix == QLatin1String("YKU");
}

// For MAX queries: these give one row even when nothing matches, with NULL in it, so "no such day"
// arrives as an empty value in the row and not as a missing row.
QDate latestDate(Session& s, const QString& sql, const db::Params& params) {
    const auto row = s.db().queryRow(sql, params);
    return row ? row->date(0) : QDate();
}

// One setting, billPosting, drives both the futures and the option bills. Switches without a
// setting here, such as deleteOnly and advanceBrokerage, keep what the plan already holds.
void setSwitches(BatchPlan& p, const BatchSettingsRow& row) {
    p.trades = row.importTrades;
    p.closingPrices = row.importClosing;
    p.positions = row.importPositions;
    p.margins = row.importMargin;
    p.brokerage = row.brokerage;
    p.futuresBills = row.billPosting;
    p.optionBills = row.billPosting;
    p.marginPosting = row.marginPosting;
    p.contractNumbers = row.contractNotes;
    p.htmlNotes = row.htmlNotes;
    p.schemeBrokerage = row.schemeBrokerage;
    p.newBillSystem = row.newBillSystem;
    p.optionMtm = row.optionMtm;
}

void nameStandardFiles(BatchPlan& p, const std::optional<BatchSettingsRow>& settings, const QString& member,
                       const QString& importFolder) {
    // The four file boxes are replaced together or not at all, so names of two different days are
    // not mixed. The HTML folder is decided on its own and may change while the files stay.
    const DayFiles files = standardDayFiles(settings, p.exchange, p.date, member, importFolder);
    if (files.named) {
        p.tradeFile = files.trades;
        p.closingFile = files.closing;
        p.positionFile = files.positions;
        p.marginFile = files.margins;
    }
    if (files.htmlFolder)
        p.htmlFolder = *files.htmlFolder;
    if (!files.note.isEmpty())
        p.notes << files.note;
}

void nameVariantFiles(BatchPlan& p, const std::optional<BatchSettingsRow>& settings, const QString& member) {
    const VariantDayFiles files =
        variantDayFiles(settings ? std::optional<QString>(settings->path) : std::nullopt, p.date, member);
    // Without a settings row there is no root folder to name files under. The boxes keep their
    // earlier contents and the note tells the user why.
    if (!files.named) {
        p.notes << QStringLiteral("%1 has no batch settings: its files are not named.").arg(p.exchange);
        return;
    }
    p.referenceRateFile = files.referenceRates;
    p.tradeFile = files.trades;
    p.bseTradeFile = files.bseTrades;
    p.closingFile = files.closing;
    p.bseClosingFile = files.bseClosing;
    p.positionFile = files.positions;
    p.marginFile = files.margins;
    p.stampFile = files.stamp;
}

}  // namespace

BatchPlan initialPlan(BatchVariant variant) {
    BatchPlan p;
    p.variant = variant;
    // Ticks that differ between the screens follow this flag. advanceBrokerage, optionMtm and
    // deleteOnly are not mentioned below and stay false from BatchPlan's defaults on both screens.
    const bool customer = variant == BatchVariant::Customer;
    p.trades = p.closingPrices = p.positions = p.margins = p.brokerage = p.futuresBills = p.optionBills =
        p.marginPosting = true;
    p.referenceRates = p.bseTrades = p.bseClosingPrices = p.stampDuty = customer;
    p.schemeBrokerage = p.contractNumbers = p.htmlNotes = !customer;
    p.newBillSystem = customer;
    p.tradeBasis = QStringLiteral("Actual Code");
    p.marginBasis = QStringLiteral("ACTUAL");
    p.marginFileType = QStringLiteral("MG13");
    return p;
}

BatchPlan proposeOver(Session& s, BatchPlan p, const QString& exchange, const QDate& date, BatchVariant variant) {
    p.exchange = exchange;
    p.date = date;
    p.variant = variant;
    // Notes belong to one proposal; without this, changing the date on the screen would pile up
    // notes about earlier days.
    p.notes.clear();
    const auto settings = readBatchSettings(s, exchange);
    // The parameters are read once; a value missing or NULL leaves its part
    // of a name empty, as older installations named the files.
    const auto parameters = ParameterRow::of(s, exchange,
                                             {QStringLiteral("NSETRDID"), QStringLiteral("FOLDERS"),
                                              QStringLiteral("MTMDAYS"), QStringLiteral("DEFTRADEIMPORTBASIS")});
    const QString member = parameters ? parameters->text(QStringLiteral("NSETRDID")) : QString();
    // Only the standard screen takes its ticks from the settings row. Without a row the ticks stay
    // as they were, and the file naming still runs so that it can leave its note.
    if (variant == BatchVariant::Standard) {
        if (settings)
            setSwitches(p, *settings);
        nameStandardFiles(p, settings, member, parameters ? parameters->text(QStringLiteral("FOLDERS")) : QString());
    } else {
        nameVariantFiles(p, settings, member);
    }

    // Zero when the exchange has no parameters row, so the posting date is still worked out.
    const int mtmDays = parameters ? int(parameters->number(QStringLiteral("MTMDAYS"))) : 0;
    p.billPostingDate = NextWorkingDay(s, date, exchange, mtmDays);
    p.previousDay = PrevWorkingDay(s, date, exchange);
    p.optionPostingDate = p.billPostingDate;
    // Both conditions must hold for the batch date itself: the standard screen and one of the
    // listed firms. Otherwise margins post on the same day as the bills.
    p.marginPostingDate = variant == BatchVariant::Standard && postsMarginsOnTheDay(s) ? date : p.billPostingDate;
    // Strictly before the batch date, so a repeated run does not pick the day's own margins for
    // reversal. With margin days 2, 3 and 4 and a batch date of 4, the result is 3.
    p.reversalDate = latestDate(
        s, QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE WDATE < ? AND EXCHANGE = ?").arg(s.table(tables::CUMARGIN)),
        {date, exchange});
    p.lastContractNoteDate =
        variant == BatchVariant::Standard
            ? latestDate(
                  s, QStringLiteral("SELECT MAX(PDATE) FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARTYCONT)),
                  {exchange})
            : QDate();
    // Three cases: no parameters row keeps the basis already in the plan, a NULL value counts as
    // "A" and gives "Actual Code", and a value other than "A" gives "Short Name".
    if (parameters) {
        const QString basis = parameters->isNull(QStringLiteral("DEFTRADEIMPORTBASIS"))
                                  ? QStringLiteral("A")
                                  : parameters->text(QStringLiteral("DEFTRADEIMPORTBASIS"));
        p.tradeBasis = basis == QLatin1String("A") ? QStringLiteral("Actual Code") : QStringLiteral("Short Name");
    }
    return p;
}

BatchPlan proposeBatchDay(Session& session, const QString& exchange, QDate date, BatchVariant variant) {
    return proposeOver(session, initialPlan(variant), exchange, date, variant);
}

// Changes the plan in place. Only a step that was ticked gets a note, so the user hears about lost
// steps and not about ones they had left off.
void untickUnavailable(BatchPlan& plan, const BatchEngines& engines) {
    for (const BatchStep& step : chainOf(plan.variant)) {
        // An expiry step shares its bills' switch: the bills decide.
        if (isExpiryStep(step.kind) || engines.available(step.kind))
            continue;
        bool& ticked = stepSwitch(step.kind, plan);
        if (ticked)
            plan.notes << notAvailable(step.caption.trimmed());
        ticked = false;
    }
}

}  // namespace velto::batch
