/*
 * Checks what a newly created company holds and when creation is refused. The first test reads the
 * company under the fixture's owner and holds its tables, sequence, parameter rows and
 * administrator against the setup in test::testCompany(). The second calls upgrade::createCompany
 * itself: for the owner already there, then for another owner with one field spoiled at a time,
 * and last with that setup unspoiled, so success at the end depends on the refusals leaving
 * nothing in the way.
 */
#include "TestDatabase.h"
#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "schema/CoreTables.h"
#include "upgrade/CompanyDatabase.h"
#include "upgrade/DeclaredSteps.h"

using namespace velto;

namespace {

class CompanyDatabaseTest : public test::DatabaseTest {};

TEST_F(CompanyDatabaseTest, AFreshCompanyHasItsCoreTablesParametersAndAdministrator) {
    for (const auto& table : schema::coreTables())
        EXPECT_TRUE(db().dialect().tableExists(db(), owner(), QString::fromLatin1(table.name))) << table.name;
    EXPECT_TRUE(db().dialect().sequenceExists(db(), owner(), QStringLiteral("SYSDBSEQUENCE")));
    // The trade book's pages keep room for the posted marks of a day's trades.
    EXPECT_TRUE(db().dialect().fillsPagesTo(db(), owner(), QStringLiteral("CUTRNMAST"), 50));
    // Drawing a number uses it up, so this holds only while nothing has drawn from the sequence
    // before.
    EXPECT_EQ(db().nextVal(owner(), QStringLiteral("SYSDBSEQUENCE")), 1);

    auto q = db().query(
        QStringLiteral("SELECT EXCHANGE, COMPANY, FINYRFROM, FINYRTO, DEFAULTEXCHANGE FROM %1 ORDER BY EXCHANGE")
            .arg(session.table(tables::CUPARA)));
    QStringList exchanges;
    while (q.next()) {
        exchanges << q.text(0);
        EXPECT_EQ(q.text(1), test::testCompany().companyName);
        EXPECT_EQ(q.date(2), QDate(2024, 4, 1));
        EXPECT_EQ(q.date(3), QDate(2025, 3, 31));
        EXPECT_EQ(q.text(4), QStringLiteral("NSE"));
    }
    // The query is ordered, so the comparison is exact: a missing, repeated or extra exchange
    // fails it.
    EXPECT_EQ(exchanges, (QStringList{"BSE", "MCX", "NSE", "USE"}));

    auto admin = db().queryRow(
        QStringLiteral("SELECT USERID, PASSWRD1, RECORDID1 FROM %1").arg(session.table(tables::USERFILE)));
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->text(0), QStringLiteral("ADMIN"));
    EXPECT_EQ(admin->text(2), QStringLiteral("00"));
    EXPECT_TRUE(verifyPassword(QStringLiteral("secret1"), admin->text(1)));
}

TEST_F(CompanyDatabaseTest, ACompanyIsNeverCreatedTwiceOrHalfWay) {
    schema::CompanySetup again = test::testCompany();
    EXPECT_THROW(upgrade::createCompany(db(), again, upgrade::declaredSteps()), std::invalid_argument);

    schema::CompanySetup other = test::testCompany();
    other.owner = QStringLiteral("SECOND");
    struct Case {
        // Lambdas without captures convert to this plain function pointer.
        void (*spoil)(schema::CompanySetup&);
    } spoilers[] = {
        {[](schema::CompanySetup& s) { s.adminPassword.clear(); }},
        {[](schema::CompanySetup& s) { s.adminUserId = QStringLiteral("  "); }},
        {[](schema::CompanySetup& s) { s.companyName.clear(); }},
        {[](schema::CompanySetup& s) { s.owner = QStringLiteral("BAD OWNER"); }},
        // Names the engines keep for themselves: the tables would land elsewhere.
        {[](schema::CompanySetup& s) { s.owner = QStringLiteral("MAIN"); }},
        {[](schema::CompanySetup& s) { s.owner = QStringLiteral("temp"); }},
        {[](schema::CompanySetup& s) { s.owner = QStringLiteral("PG_COMPANY"); }},
        {[](schema::CompanySetup& s) { s.exchanges.clear(); }},
    };
    for (const auto& c : spoilers) {
        // A fresh copy for each case, so one spoiled field never hides behind another.
        schema::CompanySetup s = other;
        c.spoil(s);
        EXPECT_ANY_THROW(upgrade::createCompany(db(), s, upgrade::declaredSteps()));
    }
    // Four of the cases keep the owner SECOND, so a refusal that came after CUPARA was made would
    // show here.
    EXPECT_FALSE(db().dialect().tableExists(db(), QStringLiteral("SECOND"), QStringLiteral("CUPARA")));
    upgrade::createCompany(db(), other, upgrade::declaredSteps());
    EXPECT_TRUE(db().dialect().tableExists(db(), QStringLiteral("SECOND"), QStringLiteral("USERFILE")));
}

}  // namespace
