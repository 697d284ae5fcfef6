/*
 * Checks how the registry of sibling databases is read: which exchanges get a link and owner of
 * their own, which do not, and which are refused. The test first reads with nothing registered,
 * then registers a row per case and reads again into one object that answers the remaining
 * questions.
 */
#include "SiblingOwners.h"
#include "TestDatabase.h"
#include "common/SiblingDatabases.h"

using namespace velto;

namespace {

using SiblingDatabasesTest = test::DatabaseTest;

// Each row but the first departs from a usable registration in one respect, so a failing line
// names the rule that broke.
TEST_F(SiblingDatabasesTest, AnEmptyLinkOrTheCompanysOwnOwnerIsNoSeparateDatabase) {
    EXPECT_FALSE(SiblingDatabases::read(session).of(QStringLiteral("NSE"))) << "an installation without a registry";
    // A null QVariant stands for an empty column of the registry.
    const QVariant null;
    for (const auto& [exchange, separate, link, user] :
         {std::tuple{"NSE", "Y", QVariant("nselink"), QVariant("nsedb")},
          std::tuple{"BSE", "Y", null, QVariant("BSEDB")},
          std::tuple{"MCX", "Y", QVariant("MCXLINK"), QVariant(owner().toLower())},
          std::tuple{"USE", "N", QVariant("USELINK"), QVariant("USEDB")},
          std::tuple{"CDS", "Y", QVariant("CDSLINK"), null},
          std::tuple{"COM", "Y", QVariant("COM LINK"), QVariant("COMDB")},
          std::tuple{"DP", "Y", QVariant("DPLINK"), QVariant("DP.DB")},
          std::tuple{"DPC", "Y", QVariant("DPCLINK"), QVariant("main")}})
        test::registerSibling(db(), QString::fromLatin1(exchange), link, user, QString::fromLatin1(separate));
    const SiblingDatabases siblings = SiblingDatabases::read(session);
    const auto nse = siblings.of(QStringLiteral("NSE"));
    ASSERT_TRUE(nse);
    // The registry holds nselink and nsedb in small letters; link, owner and table name all come
    // back in capitals.
    EXPECT_EQ(nse->link, QStringLiteral("NSELINK"));
    EXPECT_EQ(nse->owner, QStringLiteral("NSEDB"));
    EXPECT_EQ(nse->table(QStringLiteral("partytrn")), QStringLiteral("NSEDB.PARTYTRN"));
    EXPECT_FALSE(siblings.of(QStringLiteral("BSE"))) << "no link";
    EXPECT_FALSE(siblings.of(QStringLiteral("MCX"))) << "the company's own owner";
    EXPECT_FALSE(siblings.of(QStringLiteral("USE"))) << "not a separate database";
    EXPECT_EQ(siblings.of(QStringLiteral("CDS"))->owner, QStringLiteral("SYSADM")) << "no owner: the common one";
    EXPECT_TRUE(siblings.refusal(QStringLiteral("NSE")).isEmpty());
    // Names that would change the statements they are put in are refused with why.
    for (const char* refused : {"COM", "DP", "DPC"}) {
        // No separate database alone could also mean an ordinary shared one, so the refusal text
        // must be there as well.
        EXPECT_FALSE(siblings.of(QString::fromLatin1(refused))) << refused;
        EXPECT_FALSE(siblings.refusal(QString::fromLatin1(refused)).isEmpty()) << refused;
    }
    EXPECT_TRUE(siblings.refusal(QStringLiteral("COM")).contains(QStringLiteral("COM LINK")));
}

}  // namespace
