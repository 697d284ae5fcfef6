#pragma once

#include "TradeEditLine.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>
#include <optional>

namespace velto::trades {

struct TradeEditRequest {
    TradeListing listing;        // what Show/Add loaded: its table, exchange and date
    QList<TradeEditLine> lines;  // the grid's lines as the user left them
    QList<qint64> removals;      // rows taken out with "&Delete"
    QString reverseCode;         // new lines' reverse code: the screen's "Broker Code"
};

struct TradeEditResult : RunResult {
    QList<int> notSaved;  // lines that changed meanwhile (transferred, posted, removed) and were left alone
};

// The save of both trade editors: the line checks, then one transaction in
// which the changed lines are updated, the new ones inserted and the
// removals deleted, each in one statement over a session work table, all
// under the guards (the listing's date and exchange, nothing posted, on the
// day's table nothing transferred); the user's answer commits or rolls back.
class TradeEditSave {
public:
    explicit TradeEditSave(Session& s) : s_(s) {}

    // Before the transaction: the session's work table.
    static void prepare(const Session& s);

    // Whether the exchange's trade book holds a posted trade of the day:
    // a posted day is not edited until its posting is cancelled.
    static bool postedDay(const Session& s, const QString& exchange, const QDate& date);
    static ui::Message postedMessage();

    // "Save These Entries?" is asked through `confirm` inside the transaction.
    TradeEditResult save(const TradeEditRequest& request, const std::function<bool()>& confirm);

private:
    Session& s_;
};

// "&Update": the listed trades of `rowIds` take the client `code` and, in
// the trade book, his branch, relationship manager and GST state codes, in
// one transaction with the save's refusals, journalled; " Codes Updated!"
// counts the rows updated.
class ClientCodeReplacement {
public:
    explicit ClientCodeReplacement(Session& s) : s_(s) {}

    TradeEditResult run(const TradeListing& listing, const QList<qint64>& rowIds, const QString& code);

private:
    Session& s_;
};

}  // namespace velto::trades
