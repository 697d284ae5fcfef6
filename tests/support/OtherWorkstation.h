#pragma once

#include "TestDatabase.h"
#include "platform/db/Dialect.h"

namespace velto::test {

// Another workstation in the midst of a run: a connection of its own to the
// test's database, in a transaction that holds the run's lock `name` while
// this lives. On SQLite that transaction holds the writer's lock as well;
// `mine`, the connection that meets it, gives up after a fifth of a second
// instead of the half minute.
class OtherWorkstation {
public:
    OtherWorkstation(const TestDatabase& database, db::Connection& mine, const QString& name)
        : connection_(database.connect()), work_(*connection_) {
        if (testEngine() == db::Engine::Sqlite)
            mine.execute(QStringLiteral("PRAGMA busy_timeout = 200"));
        holds = connection_->dialect().tryLock(*connection_, name);
    }

    bool holds = false;

private:
    std::unique_ptr<db::Connection> connection_;
    db::Transaction work_;
};

}  // namespace velto::test
