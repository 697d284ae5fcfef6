#pragma once

#include "CheckList.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::brokerage {

enum class RecalcPass { Normal, SameDay };

// One run of the brokerage recalculation, as the window's fields give it.
struct RecalcRequest {
    QString exchange;
    QDate from, to;
    QString client;  // empty: every client
    QString symbol;  // empty: every symbol (the normal pass only)
    RecalcPass pass = RecalcPass::Normal;
    bool newSystem = false;   // "New System": the classic normal pass sets by set, not trade by trade
    bool newSystem1 = false;  // "New System1": the normal pass over the whole range at once
    bool allTypes = false;    // "All Type Brokerage in Single Process": the normal pass, then the same-day pass
    bool igmsg = false;       // no completion message
    bool batchMode = false;   // the daily batch: no completion message
    QString userId;           // for the data lock; empty: the session's user
};

// What the caller shows after a pass, in order: a message, or a list for
// the check window.
struct RecalcNotice {
    std::optional<ui::Message> message;
    std::optional<CheckList> list;
};

// How a run ended: refused (a locked date, or a bill posting of one of
// the days in progress: `message` says so and nothing changed), done, or failed (`error` describes it; nothing
// changed). After each pass that was done: the completion message unless suppressed, then the lists that have rows
// ("Wrong Brok Defined" before the slabs' list), shown after the transaction so that no window holds the trade book.
struct RecalcResult : RunResult {
    QString error;  // the failure's description, for ShowError
    QList<RecalcNotice> notices;
};

// The recalculation without a window: the trade import's pricing and the daily
// batch run a request and show or log what comes back.
RecalcResult BrokerageRecalculation(Session& s, const RecalcRequest& request);

}  // namespace velto::brokerage
