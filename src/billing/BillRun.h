#pragma once

#include "BillType.h"
#include "StepCost.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <memory>
#include <optional>

namespace velto {
class LedgerJournal;
}

namespace velto::billing {

class ChargesRun;
struct MasterCheckFinding;

// One bill run of one exchange, trading day and bill type, as the posting
// screens, the range posting and the daily batch ask for it.
struct BillRunRequest {
    QString exchange;
    QDate tradeDate;
    QDate postingDate;  // the bills' date in the books; invalid: from PostingDates
    QDate previousDay;  // whose carried positions come forward; invalid: from PostingDates
    QString client;     // empty: every client
    BillType type = BillType::DlyMtm;
    bool deleteOnly = false;            // "Delete Only": cancel the day's bills and commit
    bool brokerageOnExpiry = true;      // "Brokerage on Expiry": close-out brokerage of the expiry run
    bool ignoreBrokerageCheck = false;  // "Ignore Brokerage Check"
    bool stampMasterWise = false;       // "Stamp Master Wise": slab stamp duty
    bool inRange = false;               // one day of a range: commit without the trial difference
    bool batchMode = false;             // the daily batch: commit without the trial difference
};

// How a run ended. Every end after the run began is exactly one commit
// (Committed, DeletedOnly) or one rollback (the others).
enum class BillRunEnd {
    Committed,    // bills posted and committed
    DeletedOnly,  // "Delete Only": the day's bills cancelled and committed
    Refused,      // a check stopped it (runOk false)
    Declined,     // the user stopped it at a list or question (runOk false)
    DateLocked,   // the day is locked (runOk stays true: a range goes on)
    Failed,       // an error stopped it (runOk stays true: a range goes on)
    RolledBack,   // "CANCEL" at the trial difference
};

struct BillRunResult : RunResult {
    BillRunEnd end = BillRunEnd::Refused;
    // False when a check or the user stopped the run: a range stops there.
    bool runOk = true;
    int lineNo = 0;  // the run's step when it ended (the error report names it)
    QString error;   // a failure's description, without the step
    double trialDifference = 0;
    QDate postingDate;  // as the run used them
    QDate previousDay;
    qint64 bills = 0;            // bills of the run left in the register
    qint64 ledgerLines = 0;      // bill and charge lines written to the ledger
    qint64 stockLines = 0;       // lines written to the stock ledger
    qint64 generatedTrades = 0;  // brought forward, carried forward, closed out
    // The bills whose TAX4 is less than the charges it holds, with their
    // figures; a committed run's message lists them.
    QStringList tax4Short;
    // Each phase the run went through, in its order ("work tables",
    // "checks", "cancellation", "generated trades", "bills", "postings",
    // "completion"), for the batch log and the benchmarks.
    QList<StepCost> phases;
};

// Every window a run opens inside its transaction, and its progress. The
// posting screens answer with their windows, the tests and the benchmark
// with a script.
class BillRunPrompts {
public:
    virtual ~BillRunPrompts() = default;
    // A step's caption for the status line ("Checking Blank Codes" ...);
    // empty at the end.
    virtual void progress(const QString& caption) = 0;
    // "Ref Rate is not defined in Rate Master! Do U want to Proceed?" (Yes/No,
    // no icon, "Confirm"); true for Yes.
    virtual bool continueWithoutReferenceRate() = 0;
    // The clients whose trades of the day the brokerage computation has not
    // priced; true to go on ("Continue"), false to stop ("Exit(Esc)").
    virtual bool continueWithoutBrokerage(const QStringList& clients) = 0;
    // A daily run's reminder that the day also holds expiring contracts.
    virtual void expiryReminder(const QString& text) = 0;
    // The clients exempt from a charge, for the exchange's day (of the
    // client when given); true to go on, false to stop.
    virtual bool confirmTaxExemptions(const QDate& tradeDate, const QString& exchange, const QString& client) = 0;
    // A failed master check: its message and the codes at fault (none for
    // some checks), shown before the run stops.
    virtual void masterCheckFailed(const MasterCheckFinding& finding) = 0;
    // The day's trial difference of the posted bills; true ("OK") commits,
    // false ("CANCEL") rolls the whole run back.
    virtual bool confirmTrialDifference(double difference) = 0;
};

// Answers given ahead, for the daily batch's own answers, the tests and the
// benchmark; records what was asked.
class BillRunAnswers : public BillRunPrompts {
public:
    bool withoutReferenceRate = true;
    bool withoutBrokerage = true;
    bool taxExemptions = true;
    bool trialDifference = true;

    QStringList captions;
    int referenceRateQuestions = 0;
    QList<QStringList> brokerageLists;
    QStringList reminders;
    int taxExemptionLists = 0;
    QList<QStringList> masterChecks;  // message, then the codes
    QList<double> trialDifferences;

    void progress(const QString& caption) override;
    bool continueWithoutReferenceRate() override;
    bool continueWithoutBrokerage(const QStringList& clients) override;
    void expiryReminder(const QString& text) override;
    bool confirmTaxExemptions(const QDate& tradeDate, const QString& exchange, const QString& client) override;
    void masterCheckFailed(const MasterCheckFinding& finding) override;
    bool confirmTrialDifference(double difference) override;
};

// The accounts, rates and switches the opening checks read for the run's
// exchange and day; the later phases read them from here, never from what
// a screen loaded for another exchange.
struct BillRunContext {
    QDate postingDate;
    QDate previousDay;
    bool refRateOn = true;  // the trading day is on or after 13-03-2018
    double sbcRate = 0;
    QString sbcControlCode;
    QDate sbcAppDate;
    double kkcRate = 0;
    QString kkcControlCode;
    QDate kkcAppDate;
    QString brokAccount;
    QString comBrokCode;
    bool staxTurnOn = false;
    bool advBrokEnable = false;  // ADV_BROK_ENABLE "Y"
    QString cltrControlAc;       // call-and-trade control account
    QString totControlAc;        // minimum-brokerage top-up account
    double staxRate = 0;         // service-tax rate of the day
};

// The bill run both posting screens share: one transaction, the exchange's
// bill-run lock, the phases in their order, one end. A derived run states
// its bill types' own checks, cancellation, generated trades, bill amount
// postings and charge table; the frame, the bill building and the
// completion are here.
//
//     FuturesBillRun run(session);
//     BillRunResult r = run.run(request, prompts);
//
// The run opens no window of its own: its questions go to the prompts,
// and the message that ends it (a refusal, "Posting Cancelled
// Successfully", the error report "... at Line No: n") is the result's, for
// the screen to show and the batch to log.
class BillRun {
public:
    explicit BillRun(Session& s);
    virtual ~BillRun();
    BillRun(const BillRun&) = delete;
    BillRun& operator=(const BillRun&) = delete;

    BillRunResult run(const BillRunRequest& request, BillRunPrompts& prompts);

    // The step the last run reached; a run keeps it until its first step
    // sets another, as the error report names it.
    int lineNo() const { return lineNo_; }

    static QString busyMessage(const QString& exchange);

protected:
    // Thrown by a phase to end the run with a rollback: its message is shown.
    struct Stop {
        BillRunEnd end = BillRunEnd::Refused;
        std::optional<ui::Message> message;
    };
    [[noreturn]] static void refuse(const QString& text);  // "Validate", information icon
    [[noreturn]] static void decline();                    // no message

    // A derived run's own work tables, made with the run's before its
    // transaction opens.
    virtual void prepareTables() {}
    // The phases, in the run's order. The opening checks call the two hooks
    // where the runs differ: the master checks, then the reference rates.
    virtual void openingChecks();
    virtual void masterChecks() {}
    virtual void referenceRates() {}
    virtual void dataChecks() = 0;
    // What both runs' data checks begin with: no trade of the day without a
    // client code, then the brokerage list of the run's clients.
    void blankCodesAndBrokerage();
    // The earlier bills of the type with their lines and summary rows, and
    // the day's brokerage transfer, posted again from the lines that remain.
    virtual void cancel();
    virtual void generateTrades() = 0;  // the generated trades and the lists before the bills
    virtual void buildBills();
    virtual void postBillAmounts() = 0;
    virtual void postCharges();
    virtual void complete();
    void recordBilledTrades();

    // What the bill types of a derived run say.
    virtual QString statusRemark() const = 0;      // "MTMBILL", "OPTBILL"
    virtual QString dayTaskColumn() const = 0;     // DAYTASK's mark
    virtual QString instrumentPrefix() const = 0;  // "FUT", "OPT"
    // Holidays a run may bill all the same.
    virtual QList<QDate> billableHolidays() const = 0;
    // The bills that get a fixed TAX4, as a condition on the bill `b`
    // (none when empty).
    virtual SqlCondition fixedTax4Bills() const = 0;
    // One row per charge posting, in the run's order.
    struct ChargePosting {
        QString column;   // the bill's charge column
        QString account;  // empty: not set, and a bill carrying the charge refuses the run
        // The account as SQL over the bill `b` when it differs per bill
        // (the GST state accounts); else `account` is bound.
        QString accountSql;
        db::Params accountParams;
        QString narration;  // SQL over the bill `b` and the client master row `n`
        db::Params narrationParams;
        QString brok, stax, wnsetax;  // SQL over `b`
        bool userId = true;
        int lineNo = 0;
        // The narration `head` followed by the client's name, the head bound.
        void nameAfter(const QString& head);
    };
    virtual QList<ChargePosting> chargePostings() const = 0;
    // The charge postings in the futures run's order and steps, with their
    // accounts and narrations, for a run to take or rearrange.
    QList<ChargePosting> chargeTable() const;

    // What the bill amount postings of a run say: the client lines'
    // narration (the day included) and SCRIPCD, the head of the stock
    // lines' narration (the client code and day follow).
    struct BillLines {
        QString narration;
        QString scripCode;
        QString stockNarration;
    };
    // The bills' net amounts to the clients (the member's own code to the
    // clearing bank) and the value of each client's trades of the bill type
    // per contract to the stock ledger, with the own code's mirror where the
    // company keeps it; one entry per bill.
    void postBillLines(const BillLines& lines);
    virtual bool assignsGstBillNumbers() const = 0;
    // The completion's own charges (advance brokerage, call-and-trade), after the transfer.
    virtual void completionCharges() {}

    // Helpers of the phases.
    bool gstCharged() const;  // a GST rate of the day is not 0
    void step(int lineNo);
    void caption(const QString& text);
    // Ends the phase under way in the result's costs and starts `name`;
    // an empty name only ends it.
    void phase(const QString& name);
    Session& s_;
    const BillRunRequest& request() const { return request_; }
    BillRunPrompts& prompts() { return *prompts_; }
    BillRunContext& context() { return context_; }
    const BillRunContext& context() const { return context_; }
    BillRunResult& result() { return result_; }
    LedgerJournal& journal() { return *journal_; }
    db::Transaction& transaction() { return *transaction_; }
    ChargesRun& charges() { return *charges_; }
    // The run's bills in CUBILL aliased `b`.
    SqlCondition runBills(const QString& b = QStringLiteral("b")) const;
    // The bill-posting narrations' exchange: "MSEI" for "MCX".
    QString shownExchange() const;

private:
    void postStockLines(const QString& ownCode, const QString& narration);
    void prepare();
    void execute();
    double trialDifference();
    void applyFixedTax4();
    void cessesAndNetAmount();
    void summariseTrades();

    BillRunRequest request_;
    BillRunPrompts* prompts_ = nullptr;
    BillRunContext context_;
    BillRunResult result_;
    db::Transaction* transaction_ = nullptr;
    std::unique_ptr<LedgerJournal> journal_;
    std::unique_ptr<ChargesRun> charges_;
    int lineNo_ = 0;
    QElapsedTimer phaseClock_;
    qint64 phaseStatements_ = 0;
};

}  // namespace velto::billing
