/*
 * Takes one demo day through the back office, from the day's files to bills, contract notes and
 * margin files. Each step fills a request from the same day, file set and session and hands it to
 * the module that does the work. run() calls the steps in a fixed order, because later ones build
 * on what earlier ones put into the books, and stops at the first that fails. batchPlan()
 * describes much of the same work for the daily batch instead, and importMasters() and
 * importAndPostMargin() group steps for callers that go part of the way.
 */
#include "DayRoad.h"

#include "billing/FuturesBillRun.h"
#include "billing/OptionBillRun.h"
#include "billing/PostingDates.h"
#include "brokerage/ImportBrokerage.h"
#include "common/Parameters.h"
#include "common/WorkingDays.h"
#include "contracts/ContractNumbering.h"
#include "margin/DailyMarginPosting.h"
#include "margin/DepositComputation.h"
#include "margin/MarginFileImport.h"
#include "margin/MarginPostingDefaults.h"
#include "margin/MarginStatementFiles.h"
#include "margin/MarginUploadFile.h"
#include "masters/contracts/ContractMasterImport.h"
#include "masters/prices/ClosingPriceImport.h"
#include "masters/prices/ReferenceRates.h"
#include "platform/files/FileModes.h"

#include <QDir>

namespace velto::demo {

namespace {
const QString kNse = QStringLiteral("NSE");

// The batch's answers: it posts over a previous margin date left unposted,
// and commits without asking.
struct BatchAnswers : margin::MarginPostingPrompts {
    bool proceedWithoutPreviousDate() override { return true; }
    bool confirm() override { return true; }
};
}  // namespace

DayRoad::DayRoad(Session& s, const DemoDay& day, DayFiles files, QString workFolder)
    : s_(s), day_(day), files_(std::move(files)), workFolder_(std::move(workFolder)) {}

// The one place that names this folder: contractNotes() writes there and batchPlan() sends the
// batch's HTML notes to the same place.
QString DayRoad::notesFolder(const QString& workFolder) { return QDir(workFolder).filePath(QStringLiteral("notes")); }

QString DayRoad::marginFolder(const QString& workFolder) { return QDir(workFolder).filePath(QStringLiteral("margin")); }

RunResult DayRoad::importContracts() {
    masters::ContractImportRequest r;
    r.exchange = kNse;
    r.businessDate = day_.day();
    r.file = files_.contracts;
    r.batchMode = true;
    return masters::ContractMasterImport(s_).run(r);
}

RunResult DayRoad::importClosingPrices() {
    masters::ClosingPriceRequest r;
    r.exchange = kNse;
    r.tradeDate = day_.day();
    r.file = files_.prices;
    r.kind = masters::PriceFileKind::CnFile;
    // Settles beforehand what happens to prices already imported for the date, so that the day can
    // be imported again.
    r.whenImported = masters::WhenImported::Replace;
    r.userId = s_.vars.loginUserId;
    r.batchMode = true;
    return masters::ClosingPriceImport(s_).run(r);
}

RunResult DayRoad::importReferenceRates() {
    masters::ReferenceRateRequest r;
    r.tradeDate = day_.day();
    r.file = files_.rates;
    r.exchange = kNse;
    r.userId = s_.vars.loginUserId;
    r.whenImported = masters::WhenImported::Replace;
    r.batchMode = true;
    return masters::ReferenceRateImport(s_).run(r);
}

// Works from its arguments and the demo's constants and reads no member, so the same settings can
// be built for another day, file or folder.
trades::ImportParams DayRoad::tradeImport(const QDate& day, const QString& tradeFile, const QString& workFolder) {
    trades::ImportParams p;
    p.exchange = kNse;
    p.tradeDate = day;
    p.path = tradeFile;
    p.proCode = DemoDay::kProCode;
    p.brokerCode = DemoDay::kBroker;
    p.memberId = DemoDay::kMember;
    p.batchMode = true;
    p.workFolder = workFolder;
    return p;
}

trades::TradeImportResult DayRoad::importTrades() {
    // The two callbacks answer yes to whatever the import asks, as nobody is there to reply.
    return trades::TradeImportRun(s_, brokerage::importPricing())
        .run(tradeImport(day_.day(), files_.trades, workFolder_),
             {[] { return true; }, [](const auto&) { return true; }});
}

brokerage::RecalcResult DayRoad::recalculateBrokerage() {
    brokerage::RecalcRequest r;
    // The range is closed at both ends, so equal dates mean this one day.
    r.exchange = kNse;
    r.from = day_.day();
    r.to = day_.day();
    r.newSystem1 = true;
    r.allTypes = true;
    r.igmsg = true;
    r.batchMode = true;
    return brokerage::BrokerageRecalculation(s_, r);
}

brokerage::SchemeResult DayRoad::schemeBrokerage() {
    brokerage::SchemeBrokerage engine(s_);
    // The engine is prepared before its run, on the same object; run() further down judges the
    // result by the lot charge alone.
    engine.prepare();
    return engine.run({kNse, day_.day(), day_.day(), {}});
}

billing::ChargesResult DayRoad::charges() {
    billing::ChargesRequest r;
    r.tradeDate = day_.day();
    r.exchange = kNse;
    r.types = {billing::BillType::DlyMtm, billing::BillType::DlyExp, billing::BillType::OptDly};
    r.userId = s_.vars.loginUserId;
    r.batchMode = true;
    return billing::ChargesRun(s_, r).run();
}

namespace {

// A run's daily bills, then its expiry bills when the day holds trades of
// its instruments expiring on it, as the daily batch posts them: with
// "Brokerage on Expiry".
billing::BillRunResult postDay(Session& s, billing::BillRun& run, const QDate& day,
                               const QList<billing::BillType>& types, const QString& instruments) {
    // The caller's list has to begin with the daily type. If an expiry type came first and nothing
    // expired, the loop would end at once and return a result no run had filled.
    billing::BillRunAnswers answers;
    billing::BillRunResult result;
    // With trades but no expiry on the day, the daily run is made, the query finds nothing and the
    // loop ends with the daily result still in place, so the caller sees a committed run.
    for (const billing::BillType type : types) {
        // Positions expiring today come in with the daily run's trades.
        if (billing::isExpiryBill(type) &&
            !s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND "
                                          "INSTRUMENT_TYPE LIKE ? AND EXPIRYDATE = TRADE_DATE")
                               .arg(s.table(tables::CUTRNMAST)),
                           {day, kNse, instruments}))
            break;
        // Built afresh for each type, so that no setting carries over from the daily run to the
        // expiry run.
        billing::BillRunRequest r;
        r.exchange = kNse;
        r.tradeDate = day;
        r.type = type;
        r.brokerageOnExpiry = true;
        r.batchMode = true;
        result = run.run(r, answers);
        // A daily run that is not committed keeps the expiry bills from being posted. An expiry
        // run that fails is what the caller sees, and the daily bills before it are not undone
        // here.
        if (result.end != billing::BillRunEnd::Committed)
            break;
    }
    return result;
}

}  // namespace

billing::BillRunResult DayRoad::postBills() {
    billing::FuturesBillRun run(s_);
    // The pattern takes in the instrument types that begin with FUT, such as FUTIDX and FUTSTK,
    // when looking for expiring trades.
    return postDay(s_, run, day_.day(), {billing::BillType::DlyMtm, billing::BillType::DlyExp}, QStringLiteral("FUT%"));
}

billing::BillRunResult DayRoad::postOptionBills() {
    billing::OptionBillRun run(s_);
    // Same scheme as the futures, with the types that begin with OPT, so futures expiring today do
    // not set off an option expiry run.
    return postDay(s_, run, day_.day(), {billing::BillType::OptDly, billing::BillType::OptExp}, QStringLiteral("OPT%"));
}

billing::OptionMtmResult DayRoad::postOptionMtm() {
    billing::OptionMtmRequest r;
    r.exchange = kNse;
    r.positionDate = day_.day();
    // Asks for the latest earlier posting and not for the day before, which may have been a
    // holiday or a day without a posting.
    r.reversalDate = billing::OptionMtmPosting::latestPostingBefore(s_, kNse, day_.day());
    r.controlAccount = billing::OptionMtmPosting::controlAccount(s_, kNse);
    r.userId = s_.vars.loginName;
    return billing::OptionMtmPosting(s_).run(r);
}

contracts::NoteRunResult DayRoad::contractNotes() {
    contracts::NumberingRequest numbering;
    numbering.exchange = kNse;
    numbering.from = numbering.to = day_.day();
    // Numbers are given out before the notes are written, since the notes are to carry them.
    const contracts::NumberingResult numbered = contracts::ContractNumbering(s_).run(numbering);
    if (numbered.failed()) {
        // The numbering's refusal is repacked as a note result, so that callers have one type to
        // check, and no note is written.
        contracts::NoteRunResult refused;
        refused.outcome = numbered.outcome;
        refused.message = numbered.message;
        return refused;
    }
    contracts::NoteRunRequest r;
    r.exchange = kNse;
    r.from = r.to = day_.day();
    r.folder = notesFolder(workFolder_);
    r.applicationFolder = s_.applicationFolder.isEmpty() ? workFolder_ : s_.applicationFolder;
    // Reads from the folder set on the line above, so the two cannot change places. With no
    // application folder in the session, the work folder is used for the settings too.
    contracts::readNoteSettings(r.applicationFolder, r.options);
    return contracts::ContractNoteRun(s_).run(r);
}

RunResult DayRoad::importMargin() {
    margin::MarginImportRequest in;
    in.exchange = kNse;
    in.tradeDate = day_.day();
    in.proCode = DemoDay::kProCode;
    in.mg13Path = files_.margin.mg13;
    in.mg18Path = files_.margin.mg18;
    in.mg12Path = files_.margin.mg12;
    in.newFormat = true;
    in.batchMode = true;
    in.companyName = s_.vars.companyName;
    in.compPrefix = s_.vars.compPrefix;
    const margin::MarginImportResult imported = margin::MarginFileImport(s_).run(in);
    RunResult result;
    // The margin import reports a flag and a list of messages, which is turned into the RunResult
    // the other steps return. Messages of a successful import are not passed on.
    if (!imported.failed) {
        result.outcome = Outcome::Done;
        return result;
    }
    result.outcome = Outcome::Failed;
    QStringList texts;
    // All messages are joined, one a line, because the result has room for a single text.
    for (const ui::Message& m : imported.messages)
        texts << m.text;
    result.message = {QStringLiteral("Margin File Import"), texts.join(u'\n'), ui::Icon::Critical};
    return result;
}

RunResult DayRoad::postMargin() {
    margin::MarginPostingRequest post;
    post.exchange = kNse;
    post.marginDate = post.postingDate = day_.day();
    post.revMarginDate = margin::MarginPostingDefaults::revMarginDate(s_, kNse, day_.day());
    // When the defaults give no valid date to reverse, the previous working day stands in.
    // batchPlan() follows the same rule; keep the two alike, or the batch and this step would
    // reverse different days.
    if (!post.revMarginDate.isValid())
        post.revMarginDate = PrevWorkingDay(s_, day_.day(), kNse);
    post.controlAccount = margin::MarginPostingDefaults::controlAccount(s_, kNse, DemoDay::kMarginControl);
    post.peakMargin = true;
    post.batchMode = true;
    post.companyName = s_.vars.companyName;
    post.userId = s_.vars.loginUserId;
    BatchAnswers answers;
    return margin::DailyMarginPosting(s_).run(post, answers);
}

RunResult DayRoad::importAndPostMargin() {
    const RunResult imported = importMargin();
    // A failed import is returned as it stands and nothing is posted, so margins are not booked
    // from files that were not taken in.
    return imported.outcome == Outcome::Done ? postMargin() : imported;
}

// Closing prices are left out here; batchPlan() switches them on as a step of the batch. Contracts
// come first, and if they fail the reference rates are not tried.
RunResult DayRoad::importMasters() {
    const RunResult contracts = importContracts();
    return contracts.outcome == Outcome::Done ? importReferenceRates() : contracts;
}

// Fills in the plan and runs nothing. It does read posting dates through the session, so build it
// when the company's calendar and earlier postings are in place.
batch::BatchPlan DayRoad::batchPlan() const {
    batch::BatchPlan p;
    p.exchange = kNse;
    p.date = day_.day();
    p.startedBy = batch::StartedBy::CommandLine;
    p.userId = s_.vars.loginUserId;
    // One chained assignment switches on every step listed; to leave a step out, take its flag
    // from the chain.
    p.trades = p.closingPrices = p.margins = p.brokerage = p.schemeBrokerage = p.futuresBills = p.optionBills =
        p.contractNumbers = p.marginPosting = p.htmlNotes = p.optionMtm = true;
    p.newBillSystem = true;
    p.tradeBasis = QStringLiteral("Actual Code");
    p.marginBasis = QStringLiteral("ACTUAL");
    p.marginFileType = QStringLiteral("MG13");
    p.tradeFile = files_.trades;
    p.closingFile = files_.prices;
    p.referenceRateFile = files_.rates;
    p.positionFile = files_.positions;
    p.marginFile = files_.margin.mg13;
    // Futures and option bills share one posting date from this lookup, while the margin is posted
    // on the trade date itself.
    const billing::PostingDates dates = billing::PostingDates::of(s_, p.date, kNse);
    p.billPostingDate = p.optionPostingDate = dates.billDate;
    p.previousDay = dates.previousDay;
    p.marginPostingDate = p.date;
    p.reversalDate = margin::MarginPostingDefaults::revMarginDate(s_, kNse, p.date);
    if (!p.reversalDate.isValid())
        p.reversalDate = PrevWorkingDay(s_, p.date, kNse);
    p.htmlFolder = notesFolder(workFolder_);
    return p;
}

// Not part of run(): a caller who wants the deposits asks for them separately.
margin::DepositResult DayRoad::computeDeposits() {
    margin::DepositRequest r;
    r.exchange = kNse;
    r.marginDate = r.asOnDate = day_.day();
    r.companyName = s_.vars.companyName;
    r.compPrefix = s_.vars.compPrefix;
    return margin::DepositComputation(s_).run(r);
}

RunResult DayRoad::marginFiles() {
    const QString folder = marginFolder(workFolder_);
    RunResult result;
    // Exceptions become a failed result with their text, so that run() can treat this step like
    // the others. The folder check throws for the same reason: it ends in the one handler below.
    try {
        if (!files::makePrivateFolder(folder))
            throw std::runtime_error("the margin folder cannot be made");
        const QString name = margin::marginUploadFileName(kNse, day_.day(), GetTradingMemberId(s_, kNse));
        const margin::MarginUploadRequest upload{day_.day(), kNse, false, true, QDir(folder).filePath(name)};
        // Any question the export raises is answered with yes.
        result = margin::exportMarginUploadFile(s_, upload, [](const ui::Message&) { return true; });
        // If the upload file is not done, its result goes back unchanged and no client statements
        // are written.
        if (result.outcome != Outcome::Done)
            return result;
        margin::MarginStatementRequest statements;
        statements.marginDate = statements.asOnDate = day_.day();
        statements.exchange = kNse;
        statements.kind = margin::StatementKind::DailyMargin;
        margin::writeClientStatements(s_, statements, {folder, false});
    } catch (const std::exception& e) {
        // The result may already say Done from the upload file when the statements throw, so the
        // outcome has to be overwritten here.
        result.outcome = Outcome::Failed;
        result.message = {QStringLiteral("Margin Files"), QString::fromUtf8(e.what()), ui::Icon::Critical};
    }
    return result;
}

// Returns the text of the first failure, or an empty string when the whole day went through. It
// undoes nothing itself: what the earlier steps have put into the books is left as it is.
QString DayRoad::run() {
    // These three share a signature and so fit in one loop. Contracts come first in the list,
    // which is the order they run in. The steps below return types of their own and are checked
    // one by one.
    for (const auto step : {&DayRoad::importContracts, &DayRoad::importClosingPrices, &DayRoad::importReferenceRates})
        if (const RunResult result = (this->*step)(); result.outcome != Outcome::Done)
            return result.message.text;
    if (const trades::TradeImportResult result = importTrades(); result.outcome != Outcome::Done)
        return result.message.text;
    // Where a result has both an error and a message, the error is returned if there is one and
    // the message otherwise.
    if (const brokerage::RecalcResult result = recalculateBrokerage(); result.outcome != Outcome::Done)
        return result.error.isEmpty() ? result.message.text : result.error;
    // This result has no outcome to compare; whether the lot charge was worked out decides, and
    // the refusal says why not.
    if (const brokerage::SchemeResult result = schemeBrokerage(); !result.lotCalculated())
        return result.lotRefusal;
    if (const billing::ChargesResult result = charges(); result.outcome != Outcome::Done)
        return result.error.isEmpty() ? result.message.text : result.error;
    // Anything short of a committed run ends the day, a run that was merely given up included.
    if (const billing::BillRunResult result = postBills(); result.end != billing::BillRunEnd::Committed)
        return result.error.isEmpty() ? result.message.text : result.error;
    if (const billing::BillRunResult result = postOptionBills(); result.end != billing::BillRunEnd::Committed)
        return result.error.isEmpty() ? result.message.text : result.error;
    if (const billing::OptionMtmResult result = postOptionMtm(); result.failed())
        return result.message.text;
    if (const contracts::NoteRunResult result = contractNotes(); result.failed())
        return result.message.text;
    // Margins follow the bills and notes, and the files after them are made once the margins are
    // in the books.
    if (const RunResult result = importAndPostMargin(); result.outcome != Outcome::Done)
        return result.message.text;
    if (const RunResult result = marginFiles(); result.outcome != Outcome::Done)
        return result.message.text;
    return {};
}

}  // namespace velto::demo
