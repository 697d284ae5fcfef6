#pragma once

#include "TestDatabase.h"
#include "common/MailRun.h"
#include "platform/db/Dialect.h"

#include <functional>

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

// Another workstation of the company between its runs: a session of the
// owner on a connection of its own.
inline Session anotherWorkstation(const TestDatabase& database, const QString& owner) {
    Session other;
    other.con3 = database.connect();
    other.user = other.vars.accUser = owner;
    return other;
}

// What a mail run started beside another's was told: the refusal, or "it
// ran" where it was not refused.
inline QString refusalOf(const std::function<void()>& run) {
    try {
        run();
        return QStringLiteral("it ran");
    } catch (const MailRunRefused& e) {
        return e.message().text;
    }
}

}  // namespace velto::test
