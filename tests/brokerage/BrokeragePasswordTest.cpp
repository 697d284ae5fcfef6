/*
 * Takes one session from no brokerage password through a first one to its replacement, checking
 * both what matches and what the table holds.
 */
#include "SlabFixture.h"
#include "brokerage/BrokeragePassword.h"
#include "common/PasswordHash.h"

using namespace velto;
using namespace velto::brokerage;

namespace {

class BrokeragePasswordTest : public test::SlabTest {};

TEST_F(BrokeragePasswordTest, TheBrokeragePasswordIsHashedKeepsItsCaseAndIsNoneUntilSet) {
    // Set before the first password is hashed, so that the repeated hashing below runs at the
    // lowest iteration count.
    setPasswordHashIterations(kLeastPasswordHashIterations);
    EXPECT_FALSE(brokeragePasswordMatches(session, QStringLiteral("anything")));
    // With nothing stored, even an empty attempt must fail.
    EXPECT_FALSE(brokeragePasswordMatches(session, {}));
    setBrokeragePassword(session, QStringLiteral("Slab$Key"));
    EXPECT_TRUE(brokeragePasswordMatches(session, QStringLiteral("Slab$Key")));
    EXPECT_FALSE(brokeragePasswordMatches(session, QStringLiteral("SLAB$KEY")));
    EXPECT_FALSE(brokeragePasswordMatches(session, QStringLiteral("slab$key")));
    const QString stored =
        value(QStringLiteral("SELECT PWDHASH FROM %1").arg(table(tables::BROKMASTER_PWD))).toString();
    EXPECT_FALSE(stored.contains(QLatin1String("Slab")));
    EXPECT_TRUE(isPasswordHash(stored));
    setBrokeragePassword(session, QStringLiteral("other"));
    // Setting again replaces the single row, which is why the old password stops matching below.
    EXPECT_EQ(count(tables::BROKMASTER_PWD), 1);
    EXPECT_FALSE(brokeragePasswordMatches(session, QStringLiteral("Slab$Key")));
    EXPECT_ANY_THROW(setBrokeragePassword(session, {}));
}

}  // namespace
