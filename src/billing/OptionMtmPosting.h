#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// One run of "Option MTM Posting": what the screen or the daily batch asks.
struct OptionMtmRequest {
    QString exchange;
    QDate positionDate;
    QDate reversalDate;  // invalid: nothing to reverse
    QString controlAccount;
    bool deleteOnly = false;
    QString userId;  // the user as he logged on, written on every line
};

// How it ended: the message to show and, for a refused check, the box the
// focus goes back to ("Text1" the position date, "Text2" the account).
struct OptionMtmResult : RunResult {
    QString focus;
};

// Each client's net short option value at the day's closing prices,
// debited to him and credited to the exchange's option MTM control
// account, one control number per client; the previous posting date's
// lines are taken back first under one number of their own. The ledger so
// holds the latest day's value at any time. One transaction, a fixed
// number of statements whatever the number of clients.
class OptionMtmPosting {
public:
    explicit OptionMtmPosting(const Session& s) : s_(s) {}

    OptionMtmResult run(const OptionMtmRequest& request);

    // The session's work table, made before any transaction opens.
    static void prepare(const Session& s);

    // The latest position date posted on the exchange before `day`; invalid
    // when there is none.
    static QDate latestPostingBefore(const Session& s, const QString& exchange, const QDate& day);
    // The exchange's option MTM control account of the parameters; empty
    // when none is set.
    static QString controlAccount(const Session& s, const QString& exchange);

    // Bill numbers of the posting begin with it; contract notes and the
    // client's financial ledger leave such lines out.
    static inline const QString kBillPrefix = QStringLiteral("OPTMTM");

private:
    const Session& s_;
};

}  // namespace velto::billing
