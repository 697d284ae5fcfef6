#pragma once

#include "billing/StepCost.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::billing {

// One custodial posting of an exchange and trade date, as "Proceed(F9)" of
// "Custodian Brokerage Posting(F&O)" or the daily batch asks for it.
struct CustodialRequest {
    QString exchange;
    QDate tradeDate;
    QDate postingDate;          // of the ledger lines and the GST bills
    bool cancelOnly = false;    // "Cancel Posting Only"
    bool slabMode = false;      // "System": brokerage from the slabs, else from the trades
    bool goxi = false;          // "GOXI": the service tax on top of the slab brokerage
    bool noPosting = false;     // "VUDRA": the rows alone, no ledger line
    bool gstBills = false;      // "JOVUNT": the register's GST bills copied, for the firms that number them
    bool secondMethod = false;  // "JOVUNT-NEW"
    QString userId;             // for the date lock; empty: the session's user
    bool batchMode = false;
};

struct CustodialResult : RunResult {
    qint64 lines = 0;  // ledger lines written
    qint64 vouchers = 0;
    QStringList notPosted;  // clients with charge rows but no custodian contract note
    QStringList unpriced;   // clients with trades that got no charge row
    QString step;           // the label of the step a failure stopped in
    QString error;          // a failure's description
    QList<StepCost> costs;  // flags, rows, vouchers
};

// The day's custodial charges rebuilt in one transaction: the exchange's
// earlier rows and "CDS" ledger lines of the day removed, same-day
// quantities flagged, one charge row per client, contract line and side
// worked out in memory and written in one load, GST and the register's bill
// numbers applied, then one balanced voucher per client and GST bill. Every
// refusal comes before the commit and leaves the day as it was; a rerun
// gives the same rows and amounts under new control numbers.
class CustodialPostingRun {
public:
    CustodialPostingRun(Session& s, CustodialRequest request) : s_(s), request_(std::move(request)) {}

    // The session's work tables; before any transaction.
    void prepare();
    CustodialResult run();

    static QString busyMessage(const QString& exchange);

private:
    void flagSameDay();
    template <typename Work>
    void timed(CustodialResult& result, const QString& phase, Work&& work);

    Session& s_;
    CustodialRequest request_;
    QString step_;
};

}  // namespace velto::billing
