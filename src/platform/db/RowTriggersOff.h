#pragma once

#include "Connection.h"
#include "DbError.h"

namespace velto::db {

// For the life of one statement that does itself what the triggers of the
// rows it changes would do (a change journalled set-based): the engine runs
// none of the connection's row triggers, and the setting before comes back
// afterwards, also when the statement fails. Every trigger of the schema is
// off meanwhile, not only those of the table changed, so nothing else may
// run on the connection under it. A server keeps its triggers running.
class RowTriggersOff {
public:
    explicit RowTriggersOff(Connection& c) : c_(c), before_(c.allowRowTriggers(false)) {}
    ~RowTriggersOff() {
        try {
            c_.allowRowTriggers(before_);
        } catch (const DbError&) {
            // A connection closed meanwhile has no setting left to restore.
        }
    }
    RowTriggersOff(const RowTriggersOff&) = delete;
    RowTriggersOff& operator=(const RowTriggersOff&) = delete;

private:
    Connection& c_;
    bool before_;
};

}  // namespace velto::db
