#pragma once

#include "DataCase.h"
#include "FreshDatabase.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "TableRows.h"
#include "platform/db/Identifier.h"

#include <gtest/gtest.h>

namespace velto::test {

// A test on a fresh empty database of the suite's engine, no company in it:
// `db()` is connected to it, the test's owner is made, and dialogs are
// scripted. The test makes the tables it needs.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    db::Connection& db() { return *connection_; }
    static QString owner() { return testOwner(); }
    // OWNER.NAME of a table of the test's owner.
    static QString table(const QString& name);

    QStringList rows(const QString& sql, const db::Params& params = {}) { return rowsOf(db(), sql, params); }
    // The first column of the first row of `sql`.
    QVariant value(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params); }
    qint64 count(const QString& name, const QString& where = {}, const db::Params& params = {}) {
        return countOf(db(), table(name), where, params);
    }
    using Values = ColumnValues;
    void insert(const QString& name, const Values& values) { insertRow(db(), table(name), values); }

    FreshDatabase database;
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<db::Connection> connection_;
};

}  // namespace velto::test
