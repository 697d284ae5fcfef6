#pragma once

#include "Dialect.h"
#include "RestoredSetting.h"

namespace velto::db {

// For the life of a run over a day's rows (the daily batch, a trade import):
// the session sorts, hashes and keeps its work tables in the memory such a
// run needs, and a desk session goes back to the server's default afterwards,
// so that many users at their screens do not each hold what one day's run
// needs. Taken outside the run's transaction, whose rollback would undo it.
class DayWorkMemory : RestoredSetting<bool> {
public:
    explicit DayWorkMemory(Connection& c)
        : RestoredSetting(c, true, [](Connection& on, bool use) { return on.dialect().useDayWorkMemory(on, use); }) {}
};

}  // namespace velto::db
