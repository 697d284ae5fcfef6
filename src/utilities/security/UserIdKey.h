#pragma once

#include "schema/Step.h"

namespace velto::utilities {

// One user per id, whatever its letter case: the unique key on USERFILE's
// upper-cased ids, which "Start Updation" adds. An id that older versions (or
// two administrators at the same moment) stored more than once is folded
// first: the most recently created row stays, the others go, each named in
// the run's report.
schema::Step userIdKey();

}  // namespace velto::utilities
