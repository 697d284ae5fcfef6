#pragma once

#include "BillSetup.h"
#include "BillType.h"
#include "StepCost.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QMap>
#include <optional>

namespace velto::billing {

// One run of the day's charges, as the bill postings and the daily batch ask for it.
struct ChargesRequest {
    QDate tradeDate;
    QString exchange;
    QList<BillType> types{BillType::DlyMtm};  // built in this order, each with its steps
    QString client;                           // empty: every client
    QDate billDate;                           // the settlement date; invalid: the next working day after the MTM days
    bool stampMasterWise = false;             // "Stamp Master Wise": the slab stamp
    // Service tax on the turnover tax; unset: the exchange's STAXTURN_ACTIVATE.
    std::optional<bool> staxOnTurnoverTax;
    bool buildOnly = false;  // the range posting: the bills alone, none of the later steps
    QString userId;          // for the date lock; empty: the session's user
    bool batchMode = false;
};

// How the run ended, and whom the postings must tell about.
struct ChargesResult : RunResult {
    QMap<QString, qint64> billsByType;  // bill type code -> bills written
    QStringList withoutSettings;        // clients billed with empty settings (no row for the exchange)
    QStringList withoutGst;             // bills left without GST for a missing state code
    QStringList tax4Short;              // bills whose TAX4 is less than the charges it holds (tax4ShortOfItsCharges)
    QString error;                      // a failure's description
    QList<StepCost> costs;              // each step in the order first run, summed over the bill types
};

// The day's charge sequence: the bills of each type built (every client of
// the scope at once, by the one bill builder), then the slab stamp when asked, the fixed
// TAX1 to TAX3, the turnover tax at the executing exchanges once clearing
// has started, the stamp duty on purchases (computed, or from the clearing
// corporation's file), the minimum-brokerage top-up and GST. A rerun
// replaces what the last one wrote; bills already posted are never touched.
//
// run() owns one transaction: after the named lock of the exchange's bill
// runs, it refuses a locked date, duplicate rate or master rows, clients
// the master lacks and posted bills before it changes anything. The bill
// postings call prepare() before their own transaction and runSteps()
// inside it, split where they put the fixed TAX4 between the build and the
// later steps.
class ChargesRun {
public:
    ChargesRun(Session& s, ChargesRequest request);

    // The session's work tables; before any transaction.
    void prepare();
    ChargesResult run();

    // What run() refuses, in its transaction before any change: the first
    // refusal's message, or none.
    std::optional<ui::Message> refusal();

    // Inside the caller's transaction.
    void runSteps(BillType type, ChargesResult& result);
    void build(BillType type, ChargesResult& result);
    void completeSteps(BillType type, ChargesResult& result);

    static QString busyMessage(const QString& exchange);

private:
    const BillSetup& setup();
    bool staxOnTurnoverTax();
    QDate billDate();
    // Runs `work` as the step `step`, its time and statements added to the result's.
    template <typename Work>
    void timed(ChargesResult& result, const QString& step, Work&& work);

    Session& s_;
    ChargesRequest request_;
    std::optional<BillSetup> setup_;
    bool dayClientsRead_ = false;  // by refusal(), in this run's transaction
};

}  // namespace velto::billing
