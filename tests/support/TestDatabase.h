#pragma once

#include "BooksFixture.h"
#include "DataCase.h"
#include "FreshDatabase.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "TableRows.h"
#include "common/Session.h"
#include "schema/CompanySetup.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace velto::test {

// Drops the template databases this test process made.
void dropTemplates();

// The company every test of a run copies, made once per run and engine by
// the suite's set-up (a folder for SQLite, a database for PostgreSQL), as
// $VELTO_TEST_TEMPLATE names it; empty when a test program runs on its own
// and makes its own template.
QString sharedTemplate();
void dropSharedTemplate();

// The company every fresh test database holds, under the test's owner.
schema::CompanySetup testCompany();

// A fresh company database of its own for one test, on the suite's engine,
// dropped afterwards.
class TestDatabase : public FreshDatabase {
public:
    TestDatabase();
};

// The query builder's role of `owner`, a company a test makes beside its
// own, dropped when this ends, its grants in `database` taken away first:
// roles are the server's and would outlive the test's database.
class QueryRoleDropped {
public:
    QueryRoleDropped(const TestDatabase& database, QString owner) : database_(database), owner_(std::move(owner)) {}
    ~QueryRoleDropped();
    QueryRoleDropped(const QueryRoleDropped&) = delete;
    QueryRoleDropped& operator=(const QueryRoleDropped&) = delete;

private:
    const TestDatabase& database_;
    QString owner_;
};

// Runs `work(session, i)` for i = 0 .. programs - 1 on threads of their own,
// each on a session of its own connected to `database` under `owner`, all
// released together from one barrier: programs racing for the same rows.
void atOnce(const TestDatabase& database, const QString& owner, int programs,
            const std::function<void(Session&, int)>& work);

// A test with its own fresh company: `session` is connected to it as the
// start-up would leave it (owner, data source, account), and dialogs are scripted.
class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest();
    db::Connection& db() { return *session.con3; }
    const QString& owner() const { return session.user; }

    // OWNER.NAME of a table under the owner the session gives it: a table of
    // the catalogue by its constant or its name ("PARTYTRN" is the ledger's),
    // any other name under the session's owner. Of the books, their own
    // table, for the fixture's rows: the code under test reads their views.
    QString table(const schema::Table& t) const { return session.table(t); }
    QString table(const schema::BooksTable& t) const { return booksTable(session, t); }
    QString table(const QString& name) const;

    // These read and write on the session's connection or, once the test has
    // handed that to a window, on a connection of their own.
    // One text per row of `sql`, its columns joined by "|"; NULL shows as "~".
    QStringList rows(const QString& sql, const db::Params& params = {});
    // The first column of the first row of `sql`.
    QVariant value(const QString& sql, const db::Params& params = {});
    // The rows of a table (as table() names it) that `where` selects, every
    // row when it is empty.
    qint64 count(const QString& name, const QString& where = {}, const db::Params& params = {});
    qint64 count(const schema::Table& t, const QString& where = {}, const db::Params& params = {});
    qint64 count(const schema::BooksTable& t, const QString& where = {}, const db::Params& params = {}) {
        return countOf(kitConnection(), table(t), where, params);
    }
    // One row into a table (as table() names it): each column with its value,
    // bound (an invalid QVariant is NULL): insert("CUPARTYMST", {{"PAR_CODE", "C1"}}).
    using Values = ColumnValues;
    void insert(const QString& name, const Values& values);
    void insert(const schema::Table& t, const Values& values);
    // A fixture's lines of the books, written as older data left them.
    void insert(const schema::BooksTable& t, const Values& values) { insertRow(kitConnection(), table(t), values); }
    // The rows of a case's "seed.json", each through insert.
    void seed(const DataCase& c);
    // The company as older versions left it, without the key of one
    // settings row per client and exchange: a test of twin settings rows
    // takes it away first.
    void withoutSettingsKey();
    // The account's settings row of the exchange held a second time, alike,
    // as older data may hold it (the key taken away first).
    void twinSettingsRow(const QString& party, const QString& exchange);

    TestDatabase database;
    Session session;
    ScriptedDialogs dialogs;

private:
    db::Connection& kitConnection();
    std::unique_ptr<db::Connection> own_;
};

}  // namespace velto::test
