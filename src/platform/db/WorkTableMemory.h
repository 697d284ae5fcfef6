#pragma once

#include "Connection.h"
#include "DbError.h"
#include "Dialect.h"

namespace velto::db {

// For the life of one run over a hundred thousand rows or more: the
// session's work tables keep only about `kib` KiB of their pages in the
// program's memory, however many rows they take, and the bound before
// comes back afterwards.
class WorkTableMemory {
public:
    WorkTableMemory(Connection& c, int kib) : c_(c), before_(c.dialect().boundWorkTableMemory(c, kib)) {}
    ~WorkTableMemory() {
        try {
            c_.dialect().boundWorkTableMemory(c_, before_);
        } catch (const DbError&) {
            // A connection closed meanwhile has no bound left to restore.
        }
    }
    WorkTableMemory(const WorkTableMemory&) = delete;
    WorkTableMemory& operator=(const WorkTableMemory&) = delete;

private:
    Connection& c_;
    int before_;
};

}  // namespace velto::db
