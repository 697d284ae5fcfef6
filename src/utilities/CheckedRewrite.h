#pragma once

#include "common/LedgerPosting.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>
#include <optional>

namespace velto::utilities {

// One statement of a repair: the caption the screen shows while it runs, the
// table whose rows the activity log counts, and the statement with its values.
// A step over the books (`books`, its table left empty) changes them through
// their door instead, which holds each row it changes to the data lock on
// the row's own date.
struct RewriteStep {
    QString caption;
    QString table;
    QString sql;
    db::Params params;
    struct Books {
        BookRows rows;
        BookChange change;
    };
    std::optional<Books> books = {};
};

// A repair of an exchange's data that other workstations must not see half
// done: checked by the caller first, then run whole or not at all.
struct Rewrite {
    QString exchange;  // whose trade-import and bill-posting locks it holds
    QString utility;   // the activity log's topic
    QString inputs;    // what the user asked, for the activity log
    QList<RewriteStep> steps;
    // Checks that must see the data as the locks leave it (a posting that
    // finished a moment ago); a message refuses the run and changes nothing.
    std::function<std::optional<ui::Message>()> checkHeld;
};

struct RewriteResult : RunResult {
    QList<int> stepRows;  // rows each step changed, in step order
};

// Runs `rewrite` in one transaction: the locks "trades:<exchange>" and
// "bills:<exchange>" (refused while another workstation holds either), the
// held checks, every step in order, one USER_ACTIVITY_LOG row naming the rows
// each step changed, then the commit. `caption` hears of each step before it
// runs. On success the outcome is Done with `done` as its message; a step of
// the books on a locked date refuses the run with the data lock's message
// and any other error reaches the caller, each rolling everything back.
RewriteResult runRewrite(Session& s, const Rewrite& rewrite, const ui::Message& done,
                         const std::function<void(const QString&)>& caption = {});

// The refusals of the utilities' checks: title "Validate", OK.
RewriteResult refusedWith(const QString& text, ui::Icon icon = ui::Icon::Information);
RewriteResult refusedWith(const ui::Message& message);

}  // namespace velto::utilities
