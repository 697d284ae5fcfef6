/*
 * Tests the engine that brings a schema up to date by running steps, which pair a test of whether
 * they are needed with a change to apply. The tests start from table T with one row and take one
 * of two ways in: runSteps runs a whole routine and returns a report of applied, failed and
 * skipped steps, while ensure applies what is missing and lets errors reach the caller. Messages
 * the engine shows collect in `shown`. Some tests replace a step's needed, apply or missing
 * function to force a path that is hard to reach otherwise.
 */
#include "BooksFixture.h"
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "schema/StepEngine.h"

#include <stdexcept>

using namespace velto;
using namespace velto::schema;

namespace {

class UpgradeEngineTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        db().dialect().createTable(db(), owner(), QStringLiteral("T"),
                                   db::parseColumnList(QStringLiteral("(CODE VARCHAR2(10), OLDFLAG VARCHAR2(1))")));
        insert("T", {{"CODE", "A"}, {"OLDFLAG", "Y"}});
    }
    // The test's owner stands for both the schema's owner and the ledger's. With numbersSteps the
    // engine counts the steps from 1 instead of using their own line numbers; with showsFailures
    // off, failures reach the report but not `shown`. Messages add up over several calls until a
    // test clears them.
    UpgradeReport runSteps(const QList<Step>& steps, bool numbersSteps = false, bool showsFailures = true) {
        Routine routine{QStringLiteral("Test routine"), steps, numbersSteps, showsFailures};
        Context ctx(db(), owner(), owner());
        UpgradeReport report;
        run(ctx, routine, report, [this](const QString& text) { shown << text; });
        return report;
    }
    // A step whose test cannot be answered.
    static Step unanswerable(Step step) {
        // The error is thrown here rather than by a database, so its text is the same on every
        // engine and the tests can compare it whole.
        step.needed = [](Context&) -> bool { throw std::runtime_error("ORA-00942: table or view does not exist"); };
        return step;
    }
    QStringList shown;
};

TEST_F(UpgradeEngineTest, AStepWhoseTestFailsIsReportedAndNeverRun) {
    // The step that cannot be decided comes first, so finding NEWFLAG afterwards proves that the
    // routine went on.
    const auto report =
        runSteps({unanswerable(dropColumn(3, "T", "OLDFLAG")), addColumn(4, "T", "NEWFLAG VARCHAR2(1)")});
    EXPECT_TRUE(db().dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("OLDFLAG")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OLDFLAG FROM %1").arg(table("T"))).toString(), QStringLiteral("Y"));
    EXPECT_TRUE(db().dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("NEWFLAG")));
    EXPECT_EQ(shown, QStringList{QStringLiteral("ORA-00942: table or view does not exist At Line-> 3")});
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].line, 3);
    // The report gives the statement the step would have run, though it was never sent.
    EXPECT_EQ(report.failures[0].statement, QStringLiteral("ALTER TABLE %1 DROP COLUMN OLDFLAG").arg(table("T")));
    EXPECT_EQ(report.applied, QStringList{QStringLiteral("ALTER TABLE %1 ADD NEWFLAG VARCHAR2(1)").arg(table("T"))});
}

TEST_F(UpgradeEngineTest, AFailingStatementEndsOnlyItsStepAndEveryFailureIsListed) {
    const auto report = runSteps({
        insertRow(7, "NO_SUCH_TABLE_EITHER", {{"CODE", "X"}}),  // nothing to do: the table is not there
        createTable(8, "T2", "(CODE VARCHAR2(10) NOT NULL)"),
        insertRow(8, "T2", {{"CODE", QString()}}),  // refused: NOT NULL
        insertRow(9, "T", {{"CODE", "B"}}),
    });
    // Row A from SetUp and row B from the step after the failure make 2.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("T"))).toInt(), 2);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].routine, QStringLiteral("Test routine"));
    EXPECT_EQ(report.failures[0].line, 8);
    EXPECT_TRUE(report.failures[0].error.startsWith(QLatin1String("A value that must be given is empty")))
        << report.failures[0].error.toStdString();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(QLatin1String(" At Line-> 8")));
    EXPECT_EQ(report.failureSummary(), QStringLiteral("Test routine, Line 8: INSERT INTO %1(CODE) VALUES('')\n    %2")
                                           .arg(table("T2"), report.failures[0].error));
    // The argument limits how many failures are written out. With 0 of 1 written out, only the
    // count of the rest remains.
    EXPECT_EQ(report.failureSummary(0), QStringLiteral("... and 1 more."));
}

TEST_F(UpgradeEngineTest, RoutinesNumberTheirStepsOrListFailuresSilently) {
    const QList<Step> steps = {addColumn(0, "T", "A1 VARCHAR2(1)"), unanswerable(addColumn(0, "T", "A2 VARCHAR2(1)")),
                               addColumn(0, "T", "A3 VARCHAR2(1)")};
    auto numbered = runSteps(steps, true);
    EXPECT_EQ(shown, QStringList{QStringLiteral("ORA-00942: table or view does not exist At Line-> 2")});
    shown.clear();
    // The same steps on the same table: A1 and A3 are there by now, while the test for A2 throws
    // again and is recorded without being shown.
    auto silent = runSteps(steps, true, false);
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(silent.failures.size(), 1u);
    EXPECT_EQ(silent.failures[0].line, 2);
    EXPECT_TRUE(silent.applied.isEmpty());  // the first run added what there was to add
    EXPECT_EQ(numbered.applied.size(), 2);
}

TEST_F(UpgradeEngineTest, TheStatementsOfAnAtomicStepTakeEffectTogetherOrNotAtAll) {
    Step step = addColumn(5, "T", "COPY VARCHAR2(10)");
    // Copied before step.apply is replaced, so the new function can still call the original
    // change.
    const auto add = step.apply;
    // The column is added and filled, then the last statement fails on a column that does not
    // exist. By then there is real work to take back.
    step.apply = [add, this](Context& ctx) {
        add(ctx);
        db().execute(QStringLiteral("UPDATE %1 SET COPY = CODE").arg(table("T")));
        db().execute(QStringLiteral("UPDATE %1 SET NO_SUCH_COLUMN = 1").arg(table("T")));
    };
    step.atomic = true;
    const auto report = runSteps({step});
    ASSERT_EQ(report.failures.size(), 1u);
    // The rollback has to cover the ALTER TABLE as well as the UPDATE.
    EXPECT_FALSE(db().dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("COPY")));
    // A transaction left open would draw later statements on this connection into it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(UpgradeEngineTest, EnsureAddsWhatIsMissingOnceAndCountsAnotherWorkstationsChange) {
    Context ctx(db(), owner(), owner());
    // The seed row is tied to the creation of T2 by then(). Once T2 exists the whole step is
    // skipped, so the second run adds no second row and the count stays 1.
    const QList<Step> steps = {addColumn(0, "T", "NEWFLAG VARCHAR2(1)"),
                               then(createTable(0, "T2", "(CODE VARCHAR2(10))"), [this](Context& c) {
                                   db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES ('SEED')")
                                                    .arg(c.table(Owner::Schema, QStringLiteral("T2"))));
                               })};
    // One entry for each step, although the second also inserts a row.
    EXPECT_EQ(ensure(ctx, steps).size(), 2);
    EXPECT_TRUE(ensure(ctx, steps).isEmpty()) << "a second run changes nothing";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("T2"))).toInt(), 1);

    // Another workstation added the column between the test and the change.
    Step raced = addColumn(0, "T", "RACED VARCHAR2(1)");
    // Forcing the answer to true while the column is already there gives the state after losing
    // the race. The engine must take the resulting error as the work being done.
    raced.needed = [](Context&) { return true; };
    db().dialect().addColumn(db(), owner(), QStringLiteral("T"),
                             db::parseColumnDef(QStringLiteral("RACED VARCHAR2(1)")));
    EXPECT_NO_THROW(ensure(ctx, {raced}));

    Step broken = addColumn(0, "NO_SUCH_TABLE", "X VARCHAR2(1)");
    // Forced past its test, the step reaches the database and fails there for a reason that ensure
    // may not swallow.
    broken.needed = [](Context&) { return true; };
    broken.missing = nullptr;  // as a step that cannot tell its table is missing
    EXPECT_THROW(ensure(ctx, {broken}), db::DbError) << "any other error reaches the caller";
}

TEST_F(UpgradeEngineTest, PagesFilledHalfwayAreAskedOnceOnAServerAndNeverOfAnEmbeddedDatabase) {
    Context ctx(db(), owner(), owner());
    const Step half = fillPages(0, "T", 50);
    const bool server = db().engine() == db::Engine::Postgres;
    // On PostgreSQL the first call has the setting to make and reports one change; the embedded
    // engine reports none.
    EXPECT_EQ(ensure(ctx, {half}).size(), server ? 1 : 0);
    EXPECT_TRUE(ensure(ctx, {half}).isEmpty()) << "a second run changes nothing";
    EXPECT_TRUE(db().dialect().fillsPagesTo(db(), owner(), QStringLiteral("T"), 50));
    // The embedded engine answers yes to 50 and to 70 alike, which is why the step is never needed
    // there. The server says yes only to the share that was set.
    EXPECT_EQ(db().dialect().fillsPagesTo(db(), owner(), QStringLiteral("T"), 70), !server);
    EXPECT_EQ(ensure(ctx, {fillPages(0, "T", 70)}).size(), server ? 1 : 0) << "another share is set again";
    EXPECT_EQ(count("T"), 1) << "the stored rows stay";
}

TEST_F(UpgradeEngineTest, StepsWhoseTableOrOwnerIsMissingAreListedAsSkipped) {
    const auto report = runSteps({
        addColumn(4, "MAILQUEUE", "NEXTQUEUEDELAY NUMBER(3)"),
        widenColumn(5, "MAILQUEUE", "TIMEDOUT NUMBER(5)"),
        createTable(6, "CUREPCAT$_PARAM_FILE", "(EXCHANGE VARCHAR2(6))", Owner::System),
        addColumn(7, "T", "NEWFLAG VARCHAR2(1)"),
    });
    EXPECT_TRUE(report.succeeded()) << "nothing failed";
    EXPECT_EQ(report.applied, QStringList{QStringLiteral("ALTER TABLE %1 ADD NEWFLAG VARCHAR2(1)").arg(table("T"))});
    ASSERT_EQ(report.skipped.size(), 3u);
    EXPECT_EQ(report.skipped[0].line, 4);
    EXPECT_EQ(report.skipped[0].statement, QStringLiteral("ALTER TABLE %1 ADD NEXTQUEUEDELAY NUMBER(3)")
                                               .arg(db::qualified(owner(), QStringLiteral("MAILQUEUE"))));
    // Skipped steps are grouped by reason: the two on MAILQUEUE share one line and the missing
    // owner SYSTEM has its own, which accounts for the three entries.
    EXPECT_EQ(report.skippedSummary(),
              QStringLiteral("skipped: table %1 not present (2 steps)\nskipped: owner SYSTEM not present (1 step)")
                  .arg(db::qualified(owner(), QStringLiteral("MAILQUEUE"))));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(UpgradeEngineTest, EnsureRefusesToRunInsideATransaction) {
    Context ctx(db(), owner(), owner());
    // Holding a transaction on the same connection is enough to be refused. The error is a
    // std::logic_error, not a DbError, and it comes before any change, as the missing column
    // shows.
    db::Transaction work(db());
    EXPECT_THROW(ensure(ctx, {addColumn(0, "T", "NEWFLAG VARCHAR2(1)")}), std::logic_error);
    EXPECT_FALSE(db().dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("NEWFLAG")));
}

TEST_F(UpgradeEngineTest, LedgerTablesGoToTheLedgersOwnerAsTheCatalogueSays) {
    const QString ledger = QStringLiteral("VELTOLEDGER");
    db().dialect().createOwner(db(), ledger);
    db().dialect().createTable(db(), ledger, QStringLiteral("VOUFILE"),
                               db::parseColumnList(QStringLiteral("(VNO VARCHAR2(10))")));
    // The third argument is the ledger's owner, here different from the schema's, so a table sent
    // to the wrong one shows up.
    Context ctx(db(), owner(), ledger);
    EXPECT_EQ(ctx.table(tables::VOUFILE), db::qualified(ledger, QStringLiteral("VOUFILE")));
    EXPECT_EQ(ctx.table(tables::VOU_SERIES), table("VOU_SERIES"));
    // The step names no owner. It must find the ledger through the catalogue, and the check on the
    // other owner rules out a column added in both places.
    ensure(ctx, {addColumn(0, "VOUFILE", "NARR2 VARCHAR2(10)")});
    EXPECT_TRUE(db().dialect().columnExists(db(), ledger, QStringLiteral("VOUFILE"), QStringLiteral("NARR2")));
    EXPECT_FALSE(db().dialect().columnExists(db(), owner(), QStringLiteral("VOUFILE"), QStringLiteral("NARR2")));

    // A session takes the ledger's owner from accUser. For PARTYTRN, session.table gives
    // V_PARTYTRN while booksTable keeps the plain name; CUPARA stays with the schema's owner and
    // DBMAST with SYSTEM.
    session.vars.accUser = ledger;
    EXPECT_EQ(session.table(tables::PARTYTRN), db::qualified(ledger, QStringLiteral("V_PARTYTRN")));
    EXPECT_EQ(test::booksTable(session, tables::PARTYTRN), db::qualified(ledger, QStringLiteral("PARTYTRN")));
    EXPECT_EQ(session.table(tables::CUPARA), table("CUPARA"));
    EXPECT_EQ(session.table(tables::DBMAST), db::qualified(QStringLiteral("SYSTEM"), QStringLiteral("DBMAST")));
}

}  // namespace
