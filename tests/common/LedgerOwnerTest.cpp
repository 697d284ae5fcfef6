/*
 * Checks that the ledger's tables resolve to an owner of their own, in the schema steps and in the
 * session alike, while other tables stay where they were. One test creates the owner, runs a step
 * through a Context and then points the session at it.
 */
#include "BooksFixture.h"
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "schema/StepEngine.h"

using namespace velto;
using namespace velto::schema;

namespace {

// The ledger's tables under the ledger's owner, for the steps that make them
// and for the session that reads them.
using LedgerOwnerTest = test::DatabaseTest;

TEST_F(LedgerOwnerTest, LedgerTablesGoToTheLedgersOwnerAsTheCatalogueSays) {
    const QString ledger = QStringLiteral("VELTOLEDGER");
    db().dialect().createOwner(db(), ledger);
    db().dialect().createTable(db(), ledger, QStringLiteral("VOUFILE"),
                               db::parseColumnList(QStringLiteral("(VNO VARCHAR2(10))")));
    Context ctx(db(), owner(), ledger);
    EXPECT_EQ(ctx.table(tables::VOUFILE), db::qualified(ledger, QStringLiteral("VOUFILE")));
    EXPECT_EQ(ctx.table(tables::VOU_SERIES), table("VOU_SERIES"));
    // The step gives no owner, so the Context has to supply it; looking under both owners shows
    // that the column went to the right one.
    ensure(ctx, {addColumn(0, "VOUFILE", "NARR2 VARCHAR2(10)")});
    EXPECT_TRUE(db().dialect().columnExists(db(), ledger, QStringLiteral("VOUFILE"), QStringLiteral("NARR2")));
    EXPECT_FALSE(db().dialect().columnExists(db(), owner(), QStringLiteral("VOUFILE"), QStringLiteral("NARR2")));

    session.vars.accUser = ledger;
    // The session reads PARTYTRN through a name with the prefix V_, while booksTable gives the
    // table itself.
    EXPECT_EQ(session.table(tables::PARTYTRN), db::qualified(ledger, QStringLiteral("V_PARTYTRN")));
    EXPECT_EQ(test::booksTable(session, tables::PARTYTRN), db::qualified(ledger, QStringLiteral("PARTYTRN")));
    EXPECT_EQ(session.table(tables::CUPARA), table("CUPARA"));
    EXPECT_EQ(session.table(tables::DBMAST), db::qualified(QStringLiteral("SYSTEM"), QStringLiteral("DBMAST")));
}

}  // namespace
