/*
 * Checks the columns of CUBATCH_PATH as the fixture's database has them, then how an older,
 * narrower form of the table is brought up to date. The second test drops the table, builds a
 * four-column one through a schema step, stores a row and applies batch::declaredSteps() over it.
 * Reading the columns back covers those that were added, and storing a long password covers the
 * one that was widened.
 */
#include "TestDatabase.h"
#include "batch/BatchSteps.h"
#include "platform/db/Dialect.h"
#include "schema/StepEngine.h"
#include "schema/Tables.h"

using namespace velto;

namespace {

class BatchTablesTest : public test::DatabaseTest {};

TEST_F(BatchTablesTest, ANewCompanyHasTheSettingsTableWithEveryColumn) {
    EXPECT_EQ(db().dialect().columns(db(), owner(), QStringLiteral("CUBATCH_PATH")),
              (QStringList{"IMP_TRADE",      "IMP_CLOS",  "IMP_MARGIN", "CALC_BROK", "CALC_BILL",
                           "CALC_MARGIN",    "CALC_CONT", "PATH",       "MEMBERID",  "IMP_POS",
                           "CUFTP_USER",     "CUFTP_PWD", "CUFTP_HOST", "EXCH",      "CONT_HTML",
                           "CONT_HTML_PATH", "CALC_SCH",  "NEW_BILL",   "OPT_MTM",   "ADVCONTROLCODE"}));
}

TEST_F(BatchTablesTest, AnOlderSettingsTableGetsItsLaterColumnsAndRoomForTheProtectedPassword) {
    db().execute(QStringLiteral("DROP TABLE %1").arg(table(tables::CUBATCH_PATH)));
    schema::Context ctx(db(), owner(), owner());
    // CUFTP_PWD starts at 20 characters, so the 100-character value stored below fits only once
    // the declared steps have widened it.
    schema::ensure(ctx, {schema::createTable(0, QStringLiteral("CUBATCH_PATH"),
                                             QStringLiteral("(IMP_TRADE NUMBER(1), PATH VARCHAR2(50), "
                                                            "CUFTP_PWD VARCHAR2(20), EXCH VARCHAR2(3))"))});
    // With a row in place the steps run on a table that holds data, and the UPDATE below has
    // something to change.
    db().execute(
        QStringLiteral("INSERT INTO %1 (EXCH, CUFTP_PWD) VALUES ('NSE', 'clear')").arg(table(tables::CUBATCH_PATH)));
    schema::ensure(ctx, batch::declaredSteps());

    const QStringList columns = db().dialect().columns(db(), owner(), QStringLiteral("CUBATCH_PATH"));
    for (const char* column : {"CONT_HTML", "CONT_HTML_PATH", "CALC_SCH", "NEW_BILL", "OPT_MTM", "ADVCONTROLCODE"})
        EXPECT_TRUE(columns.contains(QLatin1String(column))) << column;
    const QString longValue(100, QLatin1Char('p'));
    db().execute(QStringLiteral("UPDATE %1 SET CUFTP_PWD = ?").arg(table(tables::CUBATCH_PATH)), {longValue});
    EXPECT_EQ(value(QStringLiteral("SELECT CUFTP_PWD FROM %1").arg(table(tables::CUBATCH_PATH))).toString(), longValue);
}

}  // namespace
