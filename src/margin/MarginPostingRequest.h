#pragma once

#include "common/RunResult.h"

#include <QDate>
#include <QString>

namespace velto::margin {

// One run of "Margin Posting": what the screen or the daily batch asks.
struct MarginPostingRequest {
    QString exchange;
    QString fileType = QStringLiteral("MG13");
    QDate marginDate;
    QDate revMarginDate;
    QDate postingDate;
    QString controlAccount;
    bool deleteOnly = false;
    bool excludeSpecialMargin = false;
    bool excludeNetBuyPremium = false;
    bool onlyReverse = false;  // no working-day check
    // A first margin day: no earlier posted margin, no reversal date, nothing reversed.
    bool withoutReversal = false;
    bool interestFutures = false;
    bool includeMtmLoss = false;
    bool peakMargin = false;
    bool batchMode = false;
    QString companyName;
    QString userId;     // for the data lock, and written on the customer posting's lines
    QString machineIp;  // written on the customer posting's lines
};

// The questions a posting asks; the screen asks the user, the batch answers.
class MarginPostingPrompts {
public:
    virtual ~MarginPostingPrompts() = default;
    // "Margin Not Posted Previous Date! Do U Want to Proceed": asked in batch mode too.
    virtual bool proceedWithoutPreviousDate() = 0;
    // "Margin Posting Completed Successfully": OK commits, Cancel rolls back.
    // Not asked in batch mode.
    virtual bool confirm() = 0;
};

// How a posting ended, beyond the common outcome: committed (Done), deleted
// (Done, "Delete"), cancelled at "Confirm" or declined at the question
// (NotRun, nothing changed), refused with its message, failed and rolled back.
struct MarginPostingResult : RunResult {
    enum class End { Committed, Deleted, Cancelled, Declined, Refused, Failed };
    End end = End::Refused;
    QString focus;  // the box a refusal puts the focus in: "Text1" to "Text4"
};

}  // namespace velto::margin
