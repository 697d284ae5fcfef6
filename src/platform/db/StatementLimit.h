#pragma once

#include "Connection.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

struct pg_cancel;

namespace velto::db {

class ConfinedReads;

namespace ora {
inline constexpr const char* Cancelled = "ORA-01013";  // the user stopped the statement
inline constexpr const char* TimeLimit = "ORA-02393";  // the statement ran past its time limit
}  // namespace ora

// The Cancel of a statement that runs on a thread of its own: the window's
// thread presses it while the statement's thread waits for the engine.
class StatementCancel {
public:
    StatementCancel() = default;
    ~StatementCancel();
    StatementCancel(const StatementCancel&) = delete;
    StatementCancel& operator=(const StatementCancel&) = delete;

    // Stops the statement running under the StatementLimit that holds this
    // cancel, and every later one; from any thread, at any time.
    void cancel();
    bool cancelled() const { return cancelled_; }

private:
    friend class StatementLimit;
    // A server's statements are stopped by the cancel request of its
    // connection, which the limit hands in while it lives.
    void arm(pg_cancel* request);
    void disarm();

    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    pg_cancel* request_ = nullptr;
};

// While it lives, the statements of `reads` end when they run past `limit`
// or when `cancel` is pressed: on a server by the session's
// statement_timeout, each statement on its own, and never longer than the
// limit kept on the log-on's role (db::roleStatementTimeout), which no
// workstation's setting lifts; on an embedded company by
// the engine's progress callback, for all of them together from the limit's
// making. Made inside the reads, whose transaction the server's setting ends
// with.
//
// An embedded company keeps the rollback journal: a reader holds its shared
// lock on each owner file to the end of its transaction, and a writer's
// commit waits for it, kBusyTimeoutMs at most, then fails. So there the
// limit is held below that wait (kLongestEmbeddedRead), whatever is asked:
// a writer waits for a long read, but never so long that its save fails.
class StatementLimit {
public:
    StatementLimit(ConfinedReads& reads, std::chrono::milliseconds limit, StatementCancel& cancel);
    ~StatementLimit();
    StatementLimit(const StatementLimit&) = delete;
    StatementLimit& operator=(const StatementLimit&) = delete;

    // The limit that holds on this connection.
    std::chrono::milliseconds limit() const { return limit_; }
    // Runs `work`, its statements on the connection: one the limit ended
    // throws ora::TimeLimit (saying the limit), one the cancel ended
    // ora::Cancelled.
    void run(const std::function<void()>& work);

    struct Watch;  // what the embedded engine's callback reads

private:
    // Whether the limit, not the cancel, stopped the statement that failed so.
    bool ranOut(const DbError& stopped) const;

    StatementCancel& cancel_;
    std::chrono::milliseconds limit_;
    std::unique_ptr<Watch> watch_;
};

inline constexpr std::chrono::milliseconds kLongestEmbeddedRead{20000};

}  // namespace velto::db
