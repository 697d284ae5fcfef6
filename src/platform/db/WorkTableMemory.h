#pragma once

#include "Dialect.h"
#include "RestoredSetting.h"

namespace velto::db {

// For the life of one run over a hundred thousand rows or more: the
// session's work tables keep only about `kib` KiB of their pages in the
// program's memory, however many rows they take, and the bound before
// comes back afterwards.
class WorkTableMemory : RestoredSetting<int> {
public:
    WorkTableMemory(Connection& c, int kib)
        : RestoredSetting(c, kib,
                          [](Connection& on, int bound) { return on.dialect().boundWorkTableMemory(on, bound); }) {}
};

}  // namespace velto::db
