#include "Connection.h"

#include "Dialect.h"
#include "Identifier.h"

#include <QSqlQuery>

namespace velto::db {

bool Connection::beginReadSnapshot(const QStringList& owners) {
    if (depth_ > 0)
        return false;
    if (engine() == Engine::Sqlite) {
        for (const QString& owner : owners)
            dialect_->ownerExists(*this, owner);
        QStringList schemas;
        for (Query q = query(QStringLiteral("SELECT name FROM pragma_database_list WHERE name <> 'temp'")); q.next();)
            schemas << checkedIdentifier(q.text(0), QStringLiteral("database"));
        run(QStringLiteral("BEGIN DEFERRED"));
        depth_ = 1;
        snapshot_ = true;
        try {
            for (const QString& schema : schemas)
                run(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(schema), {}, true);
        } catch (...) {
            endReadSnapshot();
            throw;
        }
        return true;
    }
    run(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    depth_ = 1;
    snapshot_ = true;
    return true;
}

void Connection::endReadSnapshot() {
    if (!snapshot_)
        return;
    snapshot_ = false;
    depth_ = 0;
    spoiledAt_ = 0;
    try {
        run(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {  // NOLINT(bugprone-empty-catch): nothing is left to undo
        // A read that ends on a broken connection leaves nothing to undo.
    }
}

void Connection::begin() {
    if (snapshot_)
        throw DbError(ora::Other, QStringLiteral("nothing may be written while a report reads"));
    if (depth_ == 0)
        // IMMEDIATE: an SQLite writer takes the write lock at once, so two
        // programs queue instead of failing when both try to upgrade a read.
        run(engine() == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        run(QStringLiteral("SAVEPOINT velto_level_%1").arg(depth_));
    ++depth_;
    if (depth_ == 1)
        carryContext(true);
}

void Connection::commit() {
    if (depth_ == 0)
        throw DbError(ora::Other, QStringLiteral("commit without a transaction"));
    if (spoiledAt_ > 0) {
        // A statement of it failed: nothing of it is kept.
        rollback();
        throw DbError(ora::Other, QStringLiteral("the transaction was rolled back: one of its statements failed"));
    }
    if (depth_ == 1)
        carryContext(false);
    --depth_;
    if (depth_ > 0) {
        run(QStringLiteral("RELEASE SAVEPOINT velto_level_%1").arg(depth_));
        return;
    }
    try {
        run(QStringLiteral("COMMIT"));
    } catch (...) {
        // A commit that fails leaves nothing half-done: undo the whole transaction.
        try {
            run(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {  // NOLINT(bugprone-empty-catch): the commit's error is rethrown
            // The commit's failure is what the caller must hear, not the
            // rollback's on the same broken connection.
        }
        throw;
    }
}

void Connection::rollback() {
    if (depth_ == 0)
        return;
    --depth_;
    if (depth_ < spoiledAt_)
        spoiledAt_ = 0;
    if (depth_ > 0) {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT velto_level_%1").arg(depth_));
        run(QStringLiteral("RELEASE SAVEPOINT velto_level_%1").arg(depth_));
    } else {
        run(QStringLiteral("ROLLBACK"));
    }
}

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.begin(); }

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        connection_.rollback();
    } catch (const DbError&) {  // NOLINT(bugprone-empty-catch): a destructor can do no more
        // Nothing more can be done from a destructor; the server has already
        // undone the work if the connection dropped.
    }
}

void Transaction::commit() {
    done_ = true;
    connection_.commit();
}

}  // namespace velto::db
