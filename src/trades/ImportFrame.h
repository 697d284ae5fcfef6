#pragma once

#include "TradeImportRun.h"
#include "platform/db/Connection.h"

#include <functional>
#include <optional>

namespace velto::trades {

// What every trade import does around its procedure: the schema work before
// the transaction; then one transaction holding the import's try-lock, any
// further lock of the run, and the date lock; the procedure, which commits or
// not; a rollback of everything else. An error ends the run failed, with the
// error reporter's message and whether the duplicate window follows it.
struct ImportFrame {
    QString lock;  // the try-lock's name: "trades:NSE", "cotrades:MCX"
    QString exchange;
    QDate date;
    std::function<void()> prepare;
    // Inside the transaction, after the try-lock: a refusal, if any.
    std::function<std::optional<ui::Message>()> hold;
    // Inside the transaction, past every lock: the procedure and its
    // outcome; commits `work` to keep what it did.
    std::function<void(db::Transaction& work, TradeImportResult& result)> body;
};

void runImportFrame(Session& s, const ImportFrame& frame, TradeImportResult& result);

// A refusal of the run: nothing was done, and the batch must not go on.
void refuseImport(TradeImportResult& result, ui::Message message);

}  // namespace velto::trades
