#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::trades {

struct CfTradeRequest {
    QString exchange;  // "All": every exchange (the export only)
    QDate date;
    QString path;
};

struct CfImportResult : RunResult {
    qint64 rejected = 0;  // lines whose trade the book holds already
};

// The carried-forward trades of a day as a file in the exchanges' trade-file
// layout (30 comma-separated fields, CR LF, Windows-1252), written out and
// read back into the trade book: another company or installation takes the
// positions a day carries.
class CfTradeFile {
public:
    explicit CfTradeFile(Session& s) : s_(s) {}

    // Before the import's transaction: its work table.
    static void prepare(const Session& s);

    // One streamed query into a temporary file that takes the path's name
    // when whole; `written` hears the lines written so far.
    RunResult exportTrades(const CfTradeRequest& request, const std::function<void(qint64)>& written = {});
    // One transaction: the file's lines into the work table, checked line by
    // line (a bad line names its field and refuses the file), then one
    // insert of the trades the book does not hold yet.
    CfImportResult importTrades(const CfTradeRequest& request);

private:
    Session& s_;
};

}  // namespace velto::trades
