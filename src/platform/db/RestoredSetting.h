#pragma once

#include "Connection.h"
#include "DbError.h"

namespace velto::db {

// A setting of the connection changed for the life of one statement or run:
// `set` gives it a value and answers the one before, which comes back
// afterwards, also when the work ends in an error.
template <typename Value>
class RestoredSetting {
public:
    using Set = Value (*)(Connection&, Value);
    RestoredSetting(Connection& c, Value value, Set set) : c_(c), set_(set), before_(set(c, value)) {}
    ~RestoredSetting() {
        try {
            set_(c_, before_);
        } catch (const DbError&) {  // NOLINT(bugprone-empty-catch): closed: nothing to restore
            // Closed meanwhile: nothing left to restore.
        }
    }
    RestoredSetting(const RestoredSetting&) = delete;
    RestoredSetting& operator=(const RestoredSetting&) = delete;

private:
    Connection& c_;
    Set set_;
    Value before_;
};

}  // namespace velto::db
