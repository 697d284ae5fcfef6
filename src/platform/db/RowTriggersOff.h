#pragma once

#include "RestoredSetting.h"

namespace velto::db {

// For the life of one statement that does itself what the triggers of the
// rows it changes would do (a change journalled set-based): the engine runs
// none of the connection's row triggers, and the setting before comes back
// afterwards, also when the statement fails. Every trigger of the schema is
// off meanwhile, not only those of the table changed, so nothing else may
// run on the connection under it. A server keeps its triggers running.
class RowTriggersOff : RestoredSetting<bool> {
public:
    explicit RowTriggersOff(Connection& c)
        : RestoredSetting(c, false, [](Connection& on, bool allow) { return on.allowRowTriggers(allow); }) {}
};

}  // namespace velto::db
