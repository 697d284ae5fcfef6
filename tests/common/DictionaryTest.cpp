/*
 * Checks the questions the program asks about the database's own structure: whether a table,
 * column, index, procedure or trigger exists, and for which owner. The plain calls look at the
 * session's owner, others at a named owner or at SYSADM or SYSTEM. The tests create small tables
 * under those owners so that an answer from the wrong one shows. The last test follows a flag
 * whose column may be absent.
 */
#include "TestDatabase.h"
#include "common/Dictionary.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

class DictionaryTest : public test::DatabaseTest {
protected:
    // The owner has to exist before a table can be created under it.
    void createTable(const QString& ownerName, const QString& table, const char* columns) {
        db().dialect().createOwner(db(), ownerName);
        db().dialect().createTable(db(), ownerName, table, db::parseColumnList(QString::fromLatin1(columns)));
    }
};

TEST_F(DictionaryTest, ChecksTheSessionsOwnerAndTheNamedOwners) {
    EXPECT_TRUE(TableExists(session, QStringLiteral("CUPARA")));
    // Names are found in either case.
    EXPECT_TRUE(TableExists(session, QStringLiteral("cupara")));
    EXPECT_FALSE(TableExists(session, QStringLiteral("NO_SUCH_TABLE")));
    EXPECT_TRUE(ColumnExists(session, QStringLiteral("cupara"), QStringLiteral("exchange")));
    EXPECT_FALSE(ColumnExists(session, QStringLiteral("CUPARA"), QStringLiteral("NO_SUCH_COLUMN")));

    // Each table is created under one owner, so a check that looked beyond its own owner would
    // wrongly report true below.
    createTable(QStringLiteral("SYSADM"), QStringLiteral("COMMON_NOTES"), "(TABLE_NAME VARCHAR2(30))");
    createTable(QStringLiteral("SYSTEM"), QStringLiteral("DBMAST"), "(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1))");
    // Spaces around the table and owner names are ignored, as is their case.
    EXPECT_TRUE(TableExistsForOwner(session, QStringLiteral(" common_notes "), QStringLiteral(" sysadm ")));
    EXPECT_FALSE(TableExists(session, QStringLiteral("COMMON_NOTES")));
    EXPECT_FALSE(ColumnExists(session, QStringLiteral("DBMAST"), QStringLiteral("SEP_DB")));
    EXPECT_TRUE(ColumnExistsSystem(session, QStringLiteral("dbmast"), QStringLiteral("sep_db")));
    EXPECT_FALSE(ColumnExistsSysadm(session, QStringLiteral("DBMAST"), QStringLiteral("SEP_DB")));
    EXPECT_TRUE(ColumnExistsSysadm(session, QStringLiteral("COMMON_NOTES"), QStringLiteral("TABLE_NAME")));

    db().dialect().createIndex(db(), owner(), QStringLiteral("CUPARA_IDX1"), QStringLiteral("CUPARA"),
                               {QStringLiteral("EXCHANGE")});
    // The index is found under its own owner and not under SYSADM, though the name is the same.
    EXPECT_TRUE(IndexExists(session, QStringLiteral("CUPARA_IDX1"), owner()));
    EXPECT_FALSE(IndexExists(session, QStringLiteral("CUPARA_IDX1"), QStringLiteral("SYSADM")));
    EXPECT_FALSE(ProcedureExists(session, QStringLiteral("NO_SUCH_PROCEDURE")));
    EXPECT_FALSE(TriggerExists(session, QStringLiteral("NO_SUCH_TRIGGER")));
    // A link name with a space and a semicolon is no identifier and is refused with an exception,
    // not answered with false.
    EXPECT_THROW(ColumnExistsAtLink(session, QStringLiteral("PARA"), QStringLiteral("NEWBILLSYS"),
                                    QStringLiteral("bad link;"), QStringLiteral("NSEDB")),
                 db::IdentifierError);
}

TEST_F(DictionaryTest, NewBillSysFlagOfTheSeparateNseDatabase) {
    const QString link = QStringLiteral("NSELINK");
    const QString nse = QStringLiteral("NSEDB");
    // No such column at the link: "N" without reading PARA.
    createTable(nse, QStringLiteral("PARA"), "(EXCHANGE VARCHAR2(10))");
    // From here on the table is changed step by step, and each state has to give "N" until a row
    // really holds "Y": no column, no row, a NULL flag.
    EXPECT_EQ(GetNewBillSysFlag(session, link, nse), QStringLiteral("N"));

    db().dialect().addColumn(db(), nse, QStringLiteral("PARA"),
                             db::parseColumnDef(QStringLiteral("NEWBILLSYS VARCHAR2(1)")));
    EXPECT_EQ(GetNewBillSysFlag(session, link, nse), QStringLiteral("N")) << "empty PARA";
    const QString para = db::qualified(nse, QStringLiteral("PARA"));
    db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, NEWBILLSYS) VALUES ('NSE', NULL)").arg(para));
    EXPECT_EQ(GetNewBillSysFlag(session, link, nse), QStringLiteral("N")) << "NULL flag";
    // No WHERE clause is needed, since PARA holds a single row.
    db().execute(QStringLiteral("UPDATE %1 SET NEWBILLSYS = 'Y'").arg(para));
    EXPECT_EQ(GetNewBillSysFlag(session, link, nse), QStringLiteral("Y"));
}

}  // namespace
