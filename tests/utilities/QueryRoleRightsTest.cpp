#include "UtilityFixture.h"
#include "platform/db/StatementLimit.h"
#include "utilities/QueryBuilder.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace std::chrono_literals;

namespace {

// On a server the builder's log-on roles carry what the company allows
// them, whatever a workstation asks.
class QueryRoleRightsTest : public test::UtilityFixture {
protected:
    void SetUp() override {
        if (db().engine() != db::Engine::Postgres)
            GTEST_SKIP() << "a server's roles";
    }
    // The first value `statement` reads as a window runs it, with `limit`.
    QString read(const QString& statement, std::chrono::milliseconds limit = 20s) {
        const utilities::QueryBuilderLogOn logOn(session);
        db::StatementCancel cancel;
        const ResultRows rows = utilities::readTypedQuery(*logOn.open(), owner(), {owner()}, statement, limit, cancel);
        return rows.rows.value(0).value(0);
    }
    // "Start Updation"'s part for the builder, on a workstation without the
    // administrative account.
    void startUpdation() { utilities::provideQueryLogOn(db(), owner(), {}, utilities::kDefaultQueryTimeLimit); }
};

// The company's limit (the administrator's, 20 seconds unless set) is kept
// on the roles: a workstation's velto.ini may lower it, not lift it.
TEST_F(QueryRoleRightsTest, AWorkstationMayLowerTheCompanysTimeLimitButNotLiftIt) {
    const QString limit =
        QStringLiteral("SELECT current_setting('statement_timeout') FROM %1").arg(table("CUPARTYMST"));
    EXPECT_EQ(read(limit, 5s), QStringLiteral("5s"));
    EXPECT_EQ(read(limit, 1h), QStringLiteral("20s"));
}

// Functions are PUBLIC's to execute unless taken away: the builder's roles
// run none of the company's, a SECURITY DEFINER one (running with its
// owner's rights) above all, whether it was there before "Start Updation"
// or is made after it; the program's own account still runs them.
TEST_F(QueryRoleRightsTest, TheBuilderRunsNoFunctionOfTheCompany) {
    const auto make = [&](const QString& name) {
        db().execute(QStringLiteral("CREATE FUNCTION %1.%2() RETURNS TEXT LANGUAGE sql SECURITY DEFINER AS "
                                    "$$ SELECT CURRENT_USER::TEXT $$")
                         .arg(owner(), name));
    };
    make(QStringLiteral("BEFORE_UPDATION"));
    db().execute(QStringLiteral("GRANT EXECUTE ON FUNCTION %1.BEFORE_UPDATION() TO PUBLIC").arg(owner()));
    startUpdation();
    make(QStringLiteral("AFTER_UPDATION"));
    for (const char* function : {"BEFORE_UPDATION", "AFTER_UPDATION"}) {
        const QString call =
            QStringLiteral("SELECT %1.%2() FROM %3").arg(owner(), QString::fromLatin1(function), table("CUPARTYMST"));
        EXPECT_THROW(read(call), db::DbError) << function;
        EXPECT_EQ(value(call).toString(), database.account()) << function;
    }
}

}  // namespace
