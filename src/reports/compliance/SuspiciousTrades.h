#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::reports::compliance {

struct SuspiciousRequest {
    QString exchange;
    QDate periodFrom, periodTo;  // the look-back period of the first day
    QDate today;                 // the first day processed
    QDate upto;                  // the first day not processed
    double multiplier = 20;
};

// A client's figures of one day, in lakhs.
struct SuspiciousRow {
    QString code, name;  // the whole name
    double total = 0, average = 0, today = 0;
    bool flagged = false;
};

struct SuspiciousResult : RunResult {
    QList<SuspiciousRow> lastDay;  // the clients of the last day processed
    // The day after the last processed and its period, moved on together.
    QDate nextDay, nextFrom, nextTo;
};

// Each day from `today` up to `upto`, every client's turnover of the day
// beside his turnover over a period that moves on with the day, flagged
// where the day exceeds `multiplier` times the period; the run's days
// replace the last run's in CUDETAILS, in one transaction.
class SuspiciousTrades {
public:
    explicit SuspiciousTrades(const Session& s) : s_(s) {}

    // The work tables the run fills, made before its transaction.
    void prepare();
    SuspiciousResult run(const SuspiciousRequest& r);

private:
    const Session& s_;
};

}  // namespace velto::reports::compliance
