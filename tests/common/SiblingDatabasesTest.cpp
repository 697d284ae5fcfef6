#include "TestDatabase.h"
#include "common/SiblingDatabases.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

using SiblingDatabasesTest = test::DatabaseTest;

TEST_F(SiblingDatabasesTest, AnEmptyLinkOrTheCompanysOwnOwnerIsNoSeparateDatabase) {
    EXPECT_FALSE(SiblingDatabases::read(session).of(QStringLiteral("NSE"))) << "an installation without a registry";
    db().dialect().createOwner(db(), QStringLiteral("SYSTEM"));
    db().dialect().createTable(db(), QStringLiteral("SYSTEM"), QStringLiteral("DBMAST"),
                               db::parseColumnList(QStringLiteral(
                                   "(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))")));
    db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES "
                                "('NSE', 'Y', 'NSELINK', 'nsedb'), ('BSE', 'Y', NULL, 'BSEDB'), "
                                "('MCX', 'Y', 'MCXLINK', ?), ('USE', 'N', 'USELINK', 'USEDB'), "
                                "('CDS', 'Y', 'CDSLINK', NULL)")
                     .arg(session.table(tables::DBMAST)),
                 {owner().toLower()});
    const SiblingDatabases siblings = SiblingDatabases::read(session);
    const auto nse = siblings.of(QStringLiteral("NSE"));
    ASSERT_TRUE(nse);
    EXPECT_EQ(nse->link, QStringLiteral("NSELINK"));
    EXPECT_EQ(nse->owner, QStringLiteral("NSEDB"));
    EXPECT_FALSE(siblings.of(QStringLiteral("BSE"))) << "no link";
    EXPECT_FALSE(siblings.of(QStringLiteral("MCX"))) << "the company's own owner";
    EXPECT_FALSE(siblings.of(QStringLiteral("USE"))) << "not a separate database";
    EXPECT_EQ(siblings.of(QStringLiteral("CDS"))->owner, QStringLiteral("SYSADM")) << "no owner: the common one";
}

}  // namespace
