/*
 * Bounds the time a piece of database work may take and lets it be cancelled while it runs. For
 * SQLite a progress handler polls the deadline and the cancel flag; for PostgreSQL the server
 * keeps the time and a cancel request is sent to it. Constructing a StatementLimit sets this up,
 * run does the work and sorts a stop into cancelled or out of time, and the destructor takes it
 * down again.
 */
#include "StatementLimit.h"

#include "DriverHandles.h"
#include "ReadOnly.h"
#include "RoleRights.h"
#include "SqliteDialect.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace velto::db {

static_assert(kLongestEmbeddedRead.count() < kBusyTimeoutMs, "a writer must outwait the longest read");

// SQLite holds a bare pointer to this while the handler is installed, so it lives on the heap at a
// fixed address.
struct StatementLimit::Watch {
    std::chrono::steady_clock::time_point deadline;
    const StatementCancel* cancel = nullptr;
    sqlite3* db = nullptr;
};

namespace {

// SQLite calls it every so many steps of a statement's program; a non-zero
// answer interrupts the statement.
int watch(void* data) {
    auto* w = static_cast<StatementLimit::Watch*>(data);
    return w->cancel->cancelled() || std::chrono::steady_clock::now() >= w->deadline ? 1 : 0;
}

constexpr int kStepsBetweenLooks = 1000;

QString seconds(std::chrono::milliseconds limit) { return QString::number(double(limit.count()) / 1000.0, 'g', 6); }

}  // namespace

StatementCancel::~StatementCancel() { disarm(); }

void StatementCancel::cancel() {
    // Set before the lock and whether or not a request is armed: a cancel that comes before arm is
    // still seen by run, which then never starts the work. The mutex keeps disarm from freeing the
    // request while PQcancel uses it.
    cancelled_ = true;
    const std::lock_guard hold(mutex_);
    if (request_) {
        char why[256];
        PQcancel(request_, why, int(sizeof why));  // a statement that has ended ignores it
    }
}

void StatementCancel::arm(pg_cancel* request) {
    const std::lock_guard hold(mutex_);
    request_ = request;
}

void StatementCancel::disarm() {
    const std::lock_guard hold(mutex_);
    if (request_)
        PQfreeCancel(request_);
    request_ = nullptr;
}

// At least one millisecond, because PostgreSQL takes a statement_timeout of 0 as no limit.
StatementLimit::StatementLimit(ConfinedReads& reads, std::chrono::milliseconds limit, StatementCancel& cancel)
    : cancel_(cancel), limit_(std::max(limit, std::chrono::milliseconds(1))) {
    Connection& c = reads.c_;
    if (c.engine() == Engine::Sqlite) {
        limit_ = std::min(limit_, kLongestEmbeddedRead);
        // The deadline counts from here, so all statements run under this limit share it, while
        // PostgreSQL times each statement anew.
        watch_ = std::make_unique<Watch>(Watch{std::chrono::steady_clock::now() + limit_, &cancel, reads.embedded()});
        sqlite3_progress_handler(watch_->db, kStepsBetweenLooks, watch, watch_.get());
        return;
    }
    // The company's limit is kept on the log-on's role: a workstation may
    // ask for less, never for more.
    if (const qint64 ceiling = roleStatementTimeout(c); ceiling > 0)
        limit_ = std::min(limit_, std::chrono::milliseconds(ceiling));
    // SET LOCAL lasts only until the transaction ends, so the session's own setting comes back by
    // itself.
    c.execute(QStringLiteral("SET LOCAL statement_timeout = %1").arg(limit_.count()));
    if (PGconn* server = postgresConnection(reads.driverHandle()))
        cancel.arm(PQgetCancel(server));
}

StatementLimit::~StatementLimit() {
    if (watch_) {
        // Removed before watch_ is freed, or a later statement would call the handler with a
        // dangling pointer.
        sqlite3_progress_handler(watch_->db, 0, nullptr, nullptr);
        return;
    }
    cancel_.disarm();
}

bool StatementLimit::ranOut(const DbError& stopped) const {
    // With no cancel asked for, only the limit can have stopped the statement.
    if (!cancel_.cancelled())
        return true;
    // A Cancel pressed as the limit ran out is the limit's: its message says more.
    if (watch_)
        return std::chrono::steady_clock::now() >= watch_->deadline;
    return stopped.message().contains(QLatin1String("statement timeout"));
}

void StatementLimit::run(const std::function<void()>& work) {
    try {
        if (cancel_.cancelled())
            throw DbError(ora::Cancelled, QString());
        work();
    } catch (const DbError& e) {
        if (!e.is(ora::Cancelled))
            throw;
        if (!ranOut(e))
            throw DbError(ora::Cancelled, QString(), e.statement());
        throw DbError(ora::TimeLimit, QStringLiteral("the limit is %1 seconds").arg(seconds(limit_)), e.statement());
    }
}

}  // namespace velto::db
