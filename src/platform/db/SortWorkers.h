#pragma once

#include "RestoredSetting.h"

namespace velto::db {

// For the life of one statement that sorts a day's rows: the embedded
// engine sorts each run of rows too big for memory on worker threads while
// the statement reads on, and merges the runs on them; the connection's
// earlier allowance comes back afterwards. Workers hand their runs back in
// the order they finish, so rows of equal keys may meet in another order
// from one run to the next: a statement under it may sum only what adds up
// to the same whatever the order (whole quantities).
class SortWorkers : RestoredSetting<int> {
public:
    // Two by default: the reading thread fills a run in about the time a
    // worker sorts one, and the desktop's other cores stay with its users.
    explicit SortWorkers(Connection& c, int workers = 2)
        : RestoredSetting(c, workers, [](Connection& on, int allowed) { return on.allowSortWorkers(allowed); }) {}
};

}  // namespace velto::db
