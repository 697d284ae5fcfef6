#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::margin::penalty {

// What "Posting" of the shortfall penalty screen asks for.
struct PenaltyPostingRequest {
    QString exchange;
    int fileType = 1;              // "File Type"
    QDate tradeDate;               // "Trade Date": the value date of everything written and removed
    QDate postingDate;             // "Posting Date": the ledger date of the penalty lines
    QDate provisionalDate;         // "Prov Posting Date": the ledger date of the reversal lines
    QString fileName;              // "File Name"
    bool shortBasis = false;       // "Basis": "Short" matches the clients' short codes
    bool includeGst = true;        // "Include GST"
    bool onlyProvisional = false;  // "Only Prov. Posting": the reversal alone
    bool deleteOnly = false;       // "Delete Postng": the removal of the day's posting alone
    bool batchMode = false;
};

// A record of the file that matched no client: the member pays a penalty
// nobody was charged, so the screen lists these after the commit.
struct SkippedPenalty {
    qint64 line = 0;
    QString code;
    double penalty = 0;
};

struct PenaltyPostingResult : RunResult {
    QString focus;  // the field a refusal points at ("Trade Date", "Posting Date", "File Name")
    QList<SkippedPenalty> skipped;
    // "Validate": the skipped records, shown after the success message; empty when none.
    ui::Message skippedMessage;
};

// The final posting of a clearing corporation's penalty file: the file is
// read whole and tested before anything changes, then one transaction under
// the exchange's penalty lock removes the day's earlier posting of the file
// type, posts every record (with GST or without), keeps PENALTY_TB and
// reverses the day's provisional penalties.
class PenaltyPosting {
public:
    explicit PenaltyPosting(Session& s) : s_(s) {}
    PenaltyPostingResult run(const PenaltyPostingRequest& r);

private:
    Session& s_;
};

}  // namespace velto::margin::penalty
