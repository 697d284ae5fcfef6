/*
 * Builds a company schema of an older shape and lets the step engine add the client columns it
 * lacks. The test works out beforehand which steps apply, runs them, and compares statements,
 * column types and defaults; a second run must find nothing to do.
 */
#include "TestDatabase.h"
#include "../schema/OldSchema.h"
#include "clients/ClientSteps.h"
#include "platform/db/Dialect.h"
#include "schema/StepEngine.h"

using namespace velto;

namespace {

using ClientSchemaTest = test::DatabaseTest;

const QString kOld = QStringLiteral("OLDCO");

TEST_F(ClientSchemaTest, AnOlderCompanyGetsExactlyTheColumnsItLacksOnce) {
    test::createOldSchema(db(), kOld,
                          {{QStringLiteral("CUPARTYMST_LOG"), QStringLiteral("(PAR_CODE VARCHAR2(10), "
                                                                             "IFSC VARCHAR2(16), CUST_PAN "
                                                                             "VARCHAR2(40))")}});
    // The row has to exist before the columns are added, so that the default given to INT_CAL can
    // be seen in it.
    db().execute(QStringLiteral("INSERT INTO %1.ACFIXES (BROKMETHOD) VALUES ('Pay')").arg(kOld));
    const QList<schema::Step> steps = clients::clientMasterColumnSteps();
    ASSERT_EQ(steps.size(), 69);
    schema::Context ctx(db(), kOld, kOld);
    QStringList lacking;
    // A step applies when nothing it relies on is missing and its column is not there yet. This
    // must be asked before ensure() runs, as afterwards no step is needed.
    for (const schema::Step& step : steps)
        if (step.missing(ctx).isEmpty() && step.needed(ctx))
            lacking << step.statement(ctx);
    const QStringList added = schema::ensure(ctx, steps);
    EXPECT_EQ(added, lacking);
    // That leaves 63: four steps concern the absent fixes log, and two concern columns the log
    // already has.
    EXPECT_EQ(added.size(), 69 - 4 - 2)
        << "not to the fixes log, which is not there, nor the IFSC and CUST_PAN the log has";
    EXPECT_FALSE(added.join('\n').contains(QStringLiteral("CUPARTYMST_LOG ADD IFSC")));
    const auto& dialect = db().dialect();
    EXPECT_EQ(dialect.columnType(db(), kOld, "CUPARTYMST_LOG", "CUST_PAN")->declaration(),
              QStringLiteral("VARCHAR2(40)"))
        << "an existing column keeps its type";
    EXPECT_FALSE(dialect.columnExists(db(), kOld, "CUPARTYMST_LOG", "RMCODE"))
        << "RMCODE goes to the client table only";
    EXPECT_FALSE(dialect.columnExists(db(), kOld, "CUPARTYMST_FIXES_LOG", "BROKSTRIKEPREM"));
    EXPECT_EQ(dialect.columnType(db(), kOld, "CUPARTYMST", "CUST_ISD")->declaration(), QStringLiteral("NUMBER(14)"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT INT_CAL FROM %1.ACFIXES").arg(kOld)).toString(), QStringLiteral("N"))
        << "a row there takes the new column's default";

    schema::Context again(db(), kOld, kOld);
    EXPECT_TRUE(schema::ensure(again, steps).isEmpty()) << "a second load adds none";
}

}  // namespace
