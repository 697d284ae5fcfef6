#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <functional>

namespace velto::trades {

// One press of "Generate Open Position": a commodity exchange's position
// file of a date into POS_OPN and, when asked, the day's carried-forward
// client trades with their reverse trades on the member's own code.
struct OpenPositionRequest {
    QString exchange;  // "MCX" and "NCDEX" send files; any other reads none
    QDate date;
    QString path;
    QString proCode;       // "PRO Code": NCDEX's own-account rows take it
    QString exchangeCode;  // "Exch. Code": must be filled
    bool deleteOnly = false;
    bool generate = false;  // "Generate Client Open Position"
};

// How the press ended: its messages in the order shown (a completion of the
// import or removal, then of the generation), or the one refusal.
struct OpenPositionResult : RunResult {
    QList<ui::Message> messages;
    qint64 trades = 0;  // carried-forward and reverse trades written
};

// "Position File Already Imported for this Date!": true goes on.
using OpenPositionQuestion = std::function<bool()>;

// Every refusal comes before anything is written; then the date's rows and
// generated trades are replaced, the file loaded (a file with any bad line
// loads nothing), NCDEX's codes mapped and the trades generated in one
// transaction, so that a failure leaves the earlier import whole.
class OpenPositionImport {
public:
    explicit OpenPositionImport(const Session& s) : s_(s) {}

    OpenPositionResult run(const OpenPositionRequest& request, const OpenPositionQuestion& reimport,
                           const std::function<void(const QString&)>& status = {}) const;

private:
    const Session& s_;
};

}  // namespace velto::trades
