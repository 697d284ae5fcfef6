#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::trades {

// One exchange's active/passive file of one trade date.
struct ActivePassiveRequest {
    QString exchange;
    QString path;  // the trade date is in its name
    bool batchMode = false;
};

// Imports the exchange's active/passive file: its flags replace those of the
// file's trade date and exchange in TRN_ACTIVEPASSIVE, and each trade traded
// on that exchange the file lists takes its flag in both trade books, mirror
// rows included; trades it does not list keep theirs. All in one
// transaction; a file with a bad line changes nothing. The message says how
// many trades were flagged.
class ActivePassiveImport {
public:
    explicit ActivePassiveImport(Session& s) : s_(s) {}

    // `progress` gets the records read so far.
    RunResult run(const ActivePassiveRequest& request, const std::function<void(qint64)>& progress = {});

    // The trade date the file's name carries: its 13th to 20th characters
    // as yyyymmdd. Invalid when they are no date.
    static QDate tradeDateOfFile(const QString& path);

private:
    Session& s_;
};

}  // namespace velto::trades
