/*
 * Bills one day of an exchange inside a single transaction. run() settles the dates, makes the
 * work tables, opens the transaction, takes the two locks and calls execute(), which checks,
 * cancels the earlier bill, builds and posts anew and completes, or stops after the cancellation
 * when only deleting. A step ends the run by throwing Stop, and run() turns that and other
 * exceptions into the result and its message. The steps share transaction_ and journal_, which are
 * valid only within run().
 */
#include "BillRun.h"

#include "BillCancellation.h"
#include "BillRunText.h"
#include "BrokerageTransfer.h"
#include "ChargesRun.h"
#include "FuturesDataChecks.h"
#include "PostingDates.h"
#include "common/LedgerPosting.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

// Whole paise as rupees to two decimals.
QString rupeesText(qint64 amount) { return QString::number(double(amount) / 100, 'f', 2); }

}  // namespace

BillRun::BillRun(Session& s) : s_(s) {}

// Defined here because deleting the objects that charges_ and journal_ own needs ChargesRun and
// LedgerJournal as complete types.
BillRun::~BillRun() = default;

QString BillRun::busyMessage(const QString& exchange) { return ChargesRun::busyMessage(exchange); }

void BillRun::refuse(const QString& text) { throw Stop{BillRunEnd::Refused, validate(text)}; }

// Carries no message, so run() shows nothing more to a user who has just said no.
void BillRun::decline() { throw Stop{BillRunEnd::Declined, std::nullopt}; }

// lineNo_ is kept beside the result because run() clears the result; a failure's message ends with
// the number last set here.
void BillRun::step(int lineNo) {
    lineNo_ = lineNo;
    result_.lineNo = lineNo;
}

void BillRun::caption(const QString& text) { prompts_->progress(text); }

// Closes the phase that is open and starts the next; an empty name only closes. The cost is a
// difference of counts, so 120 statements at the start and 150 at the close give 30. Invalidating
// the clock keeps a second close from adding the time again.
void BillRun::phase(const QString& name) {
    const qint64 statements = s_.db().statementCount();
    if (phaseClock_.isValid() && !result_.phases.isEmpty()) {
        result_.phases.last().seconds += double(phaseClock_.nsecsElapsed()) / 1e9;
        result_.phases.last().statements += statements - phaseStatements_;
    }
    phaseClock_.invalidate();
    if (name.isEmpty())
        return;
    result_.phases << StepCost{name};
    phaseStatements_ = statements;
    phaseClock_.start();
}

SqlCondition BillRun::runBills(const QString& b) const {
    return billRows(request_.type, b, request_.tradeDate, request_.exchange, request_.client);
}

// Replaces one exchange code in the returned text alone; the locks, checks and cancellation go by
// request_.exchange as given.
QString BillRun::shownExchange() const {
    return request_.exchange == QLatin1String("MCX") ? QStringLiteral("MSEI") : request_.exchange;
}

// Work tables of the session, made before the transaction opens.
void BillRun::prepare() {
    ChargesRequest charges;
    charges.tradeDate = request_.tradeDate;
    charges.exchange = request_.exchange;
    charges.types = {request_.type};
    charges.client = request_.client;
    // run() must have set the posting date before it calls prepare(), as the charges take it from
    // here.
    charges.billDate = context_.postingDate;
    charges.stampMasterWise = request_.stampMasterWise;
    charges.batchMode = request_.batchMode;
    charges_ = std::make_unique<ChargesRun>(s_, charges);
    charges_->prepare();
    LedgerJournal::prepare(s_);
    prepareTables();
}

BillRunResult BillRun::run(const BillRunRequest& request, BillRunPrompts& prompts) {
    request_ = request;
    prompts_ = &prompts;
    result_ = {};
    result_.lineNo = lineNo_;
    context_ = {};
    std::optional<ui::Message> shown;
    const auto failed = [&](const QString& error) {
        result_.end = BillRunEnd::Failed;
        result_.outcome = Outcome::Failed;
        result_.error = error;
        result_.lineNo = lineNo_;
        shown = ui::Message{ui::applicationTitle(), error + QStringLiteral(" at Line No: ") + QString::number(lineNo_),
                            ui::Icon::None, ui::Buttons::Ok};
    };
    try {
        const PostingDates dates = PostingDates::of(s_, request_.tradeDate, request_.exchange);
        context_.postingDate = request_.postingDate.isValid() ? request_.postingDate : dates.postingDate(request_.type);
        context_.previousDay = request_.previousDay.isValid() ? request_.previousDay : dates.previousDay;
        result_.postingDate = context_.postingDate;
        result_.previousDay = context_.previousDay;
        phase(QStringLiteral("work tables"));
        prepare();
        db::Connection& c = s_.db();
        db::Transaction work(c);
        transaction_ = &work;
        // The run's lock, then the day's: see TradeDayLock.h for the order.
        if (!c.dialect().tryLock(c, QStringLiteral("bills:") + request_.exchange))
            throw Stop{BillRunEnd::Refused, validate(busyMessage(request_.exchange))};
        if (!holdTradeDayForPosting(s_, request_.exchange, request_.tradeDate))
            throw Stop{BillRunEnd::Refused, validate(tradesBeingChangedMessage(request_.exchange, request_.tradeDate))};
        execute();
    } catch (const Stop& stop) {
        result_.end = stop.end;
        // A locked day or a failure leaves runOk: a range goes on with its next day.
        result_.runOk = stop.end == BillRunEnd::DateLocked || stop.end == BillRunEnd::Failed;
        result_.outcome = stop.end == BillRunEnd::Failed ? Outcome::Failed : Outcome::Refused;
        shown = stop.message;
    } catch (const UnbalancedEntry& e) {
        // The bill engine and the trades disagree: nothing of it may reach
        // the books, whatever a range or the batch would confirm unseen.
        QStringList sums;
        // One text for each total: debits of 123456 paise and credits of 123400 read as debits
        // 1234.56, credits 1234.00.
        for (auto it = e.totals().cbegin(); it != e.totals().cend(); ++it)
            sums << QStringLiteral("%1 debits %2, credits %3")
                        .arg(it.key(), rupeesText(it->debits), rupeesText(it->credits));
        result_.end = BillRunEnd::Refused;
        result_.runOk = false;
        result_.outcome = Outcome::Refused;
        shown = validate(QStringLiteral("Bill %1 of %2 does not balance: %3")
                             .arg(e.key(), request_.tradeDate.toString(QStringLiteral("dd-MM-yyyy")),
                                  sums.join(QStringLiteral("; "))));
    } catch (const RefusedLine& e) {
        result_.end = BillRunEnd::Refused;
        result_.runOk = false;
        result_.outcome = Outcome::Refused;
        shown = validate(QString::fromUtf8(e.what()));
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another workstation's
        // run meets this one's begin as ORA-00054.
        if (e.is(db::ora::ResourceBusy)) {
            result_.end = BillRunEnd::Refused;
            result_.runOk = false;
            result_.outcome = Outcome::Refused;
            shown = validate(busyMessage(request_.exchange));
        } else {
            failed(QString::fromUtf8(e.what()));
        }
    } catch (const std::exception& e) {
        failed(QString::fromUtf8(e.what()));
    }
    // Reached on success and after each handler, so the phase that was open when a step threw
    // still gets its cost.
    phase(QString());
    // The transaction object ended with the try block, so the pointer and the journal made on it
    // must not stay behind.
    transaction_ = nullptr;
    journal_.reset();
    // Counts gathered before a stop describe work that was not committed, so they go back to 0; a
    // deletion was committed and keeps its own.
    if (result_.end != BillRunEnd::Committed && result_.end != BillRunEnd::DeletedOnly) {
        result_.bills = result_.ledgerLines = result_.stockLines = result_.generatedTrades = result_.rows = 0;
    }
    if (shown)
        result_.message = *shown;
    return result_;
}

void BillRun::execute() {
    // Made before anything is cancelled, since the cancellation already works through this
    // journal.
    journal_ = std::make_unique<LedgerJournal>(s_, *transaction_);
    phase(QStringLiteral("checks"));
    openingChecks();
    if (!request_.deleteOnly)
        dataChecks();
    phase(QStringLiteral("cancellation"));
    caption(QStringLiteral("Cancelling Previous Bill"));
    cancel();
    if (request_.deleteOnly) {
        // Recorded before the commit, so the deletion and its record stand or fall together.
        BillCancellation::recordDeletion(s_, request_.tradeDate, request_.exchange, statusRemark());
        transaction_->commit();
        result_.end = BillRunEnd::DeletedOnly;
        result_.outcome = Outcome::Done;
        if (!request_.inRange)
            result_.message = {QStringLiteral("Information"), QStringLiteral("Posting Cancelled Successfully"),
                               ui::Icon::Information, ui::Buttons::Ok};
        return;
    }
    // Clears the number left by the cancellation, so a later failure is not reported at step 55.
    step(0);
    phase(QStringLiteral("generated trades"));
    generateTrades();
    recordBilledTrades();
    phase(QStringLiteral("bills"));
    buildBills();
    postCharges();
    journal_->close();
    phase(QStringLiteral("completion"));
    complete();
}

// Phase C. The brokerage transfer is the exchange's whole day, futures and
// options alike: a "Delete Only" run posts it again from the lines that
// remain, since nothing else would before the commit.
void BillRun::cancel() {
    // The callback passes the cancellation's own line numbers to step(), so a failure inside it is
    // reported where it happened.
    BillCancellation cancellation{request_.tradeDate, request_.exchange, request_.type, request_.client,
                                  [this](int lineNo) { step(lineNo); }};
    cancellation.cancel(s_, journal());
    step(54);
    BrokerageTransfer(s_, *transaction_)
        .PostBrokTransfer(request_.tradeDate, request_.exchange, context().brokAccount, context().comBrokCode,
                          !request_.deleteOnly);
    step(55);
}

// Blank codes refuse the run outright, for the whole day and type even when one client is billed.
// Missing brokerage is only asked about: an empty list asks nothing, and a no ends the run through
// decline().
void BillRun::blankCodesAndBrokerage() {
    caption(QStringLiteral("Checking Blank Codes"));
    if (const QString blank =
            FuturesDataChecks::blankClientCodes(s_, request_.tradeDate, request_.exchange, request_.type);
        !blank.isEmpty())
        refuse(blank);
    if (request_.ignoreBrokerageCheck)
        return;
    caption(QStringLiteral("Checking without Brokerage Clients"));
    const QStringList unpriced =
        FuturesDataChecks::clientsWithoutBrokerage(s_, request_.tradeDate, request_.exchange, request_.client);
    if (!unpriced.isEmpty() && !prompts_->continueWithoutBrokerage(unpriced))
        decline();
}

// One rate other than 0 is enough: an IGST rate of 18 with the rest at 0 gives true.
bool BillRun::gstCharged() const {
    return s_.vars.cgstRate != 0 || s_.vars.sgstRate != 0 || s_.vars.igstRate != 0 || s_.vars.uttRate != 0;
}
}  // namespace velto::billing
