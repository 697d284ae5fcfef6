#pragma once

#include "AdvancePosting.h"
#include "common/RunResult.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// One run of the advance brokerage posting of an exchange and a day, as
// "&Proceed" starts it or the daily batch does.
struct AdvancePostingRequest {
    QString exchange;
    QDate date;
    QString forfeitAccount;  // the "Advance Brok Control Code": receives forfeited balances
    AdvanceBasis basis = AdvanceBasis::TradeDate;
    bool deleteOnly = false;
    // The last day posted as the screen read it after its previous run;
    // none on a screen's first run (and so on every run of the batch).
    QDate heldLastDate;
    bool batchMode = false;
};

struct AdvancePostingResult {
    RunResult result;
    QDate lastDate;  // the last day posted after the run (none when the marker is empty)
};

// In one transaction: the day's earlier postings and renewals undone, then,
// unless only that was asked, the day posted again and marked as the last
// day posted. Everything or nothing: the marker included. The exchange is
// the run's alone until it ends: another workstation's run is refused.
class AdvancePostingRun {
public:
    explicit AdvancePostingRun(const Session& s) : s_(s) {}

    AdvancePostingResult run(const AdvancePostingRequest& request);

    // The last day posted (ADV_MAX), for the screen's label.
    static QDate lastPostingDate(const Session& s);

private:
    const Session& s_;
};

}  // namespace velto::billing
