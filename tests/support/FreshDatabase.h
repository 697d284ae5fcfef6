#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

namespace velto::test {

// The engine the suite runs on: $VELTO_TEST_ENGINE, "sqlite" (default) or
// "postgres"; "none" (the suites CTest runs without a database) throws.
// PostgreSQL tests reach the server of $VELTO_TEST_PG (a URI naming a
// maintenance database and the application account) with the password
// $VELTO_TEST_PG_PASSWORD; its administrative account, $VELTO_TEST_PG_ADMIN
// with $VELTO_TEST_PG_ADMIN_PASSWORD, makes and drops the databases, owned
// by the application account, and makes the query builder's roles.
db::Engine testEngine();
const char* engineName();

// Whether `when`, read from the database's clock, is now by the test's clock,
// allowing for a loaded machine.
bool isNearNow(const QDateTime& when);

// The owner whose tables a test makes and reads, the test company's among them.
QString testOwner();

// An empty database of the test server under `name` (one there already is
// dropped), connected.
std::unique_ptr<db::Connection> newPostgresDatabase(const QString& name);
// Drops a database of the test server, its sessions ended.
void dropPostgresDatabase(const QString& name);

// A connection to the test database that `dataSourceText` names (as
// FreshDatabase::dataSourceText gives it), with the suite's account, the
// test's owner opened where there is one: for a child program, which has
// only the text.
std::unique_ptr<db::Connection> connectTo(const QString& dataSourceText);

// A connection of the server's administrative account to the test database
// that `dataSourceText` names (PostgreSQL only).
std::unique_ptr<db::Connection> administrativeConnection(const QString& dataSourceText);

// A database of its own for one test, on the suite's engine, dropped
// afterwards: empty (a folder of no owner files; a database made by the
// administrative account, owned by the application account), or a copy.
class FreshDatabase {
public:
    FreshDatabase() : FreshDatabase(QString()) {}
    // A copy of `copied` (the folder of an embedded database, or a database of
    // the server as a template); empty for none.
    explicit FreshDatabase(const QString& copied);
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    // The data source text as "dblist.dbl" would name it, and the account
    // that logs on to it.
    const QString& dataSourceText() const { return dataSourceText_; }
    db::DataSource dataSource() const;
    const QString& account() const { return account_; }
    const QString& password() const { return password_; }
    // An independent connection to the same database.
    std::unique_ptr<db::Connection> connect() const;
    // One of the server's administrative account (PostgreSQL only), and
    // that account as a credentials file names it.
    std::unique_ptr<db::Connection> administrative() const;
    QString administrator() const;
    QString administratorPassword() const;

private:
    QString dataSourceText_;
    QString account_, password_;
    QString databaseName_;                   // PostgreSQL
    std::unique_ptr<QTemporaryDir> folder_;  // SQLite
};

}  // namespace velto::test
