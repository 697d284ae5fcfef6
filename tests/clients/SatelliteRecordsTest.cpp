/*
 * Saves per-client satellite rows and the account fixes against a test database, then reads the
 * tables back with SQL to see what was really stored. Each test works through the fixture's
 * session, and the last one sets the login variables that the permission check reads. In the row
 * texts compared here a NULL column shows as "~", so an emptied box and an empty text can be told
 * apart.
 */
#include "TestDatabase.h"
#include "clients/AccountFixes.h"
#include "clients/PersonalDetails.h"
#include "common/PasswordHash.h"

using namespace velto;
using namespace velto::clients;

namespace {

using SatelliteRecordsTest = test::DatabaseTest;

TEST_F(SatelliteRecordsTest, PersonalDetailsAreOneRowPerClientWithNullsForEmptyBoxes) {
    PersonalDetails details(session);
    EXPECT_FALSE(details.load(QStringLiteral("AB01"))) << "a client without a row";
    details.save(QStringLiteral("AB01"), {{"PASSPORT_NO", "Z1234567"},
                                          {"PASSPORT_DATE_FROM", QDate(2020, 1, 15)},
                                          {"VOTER_ID_NO", "VOT1"},
                                          {"RISK_CATG", "Low Risk"}});
    // The second save leaves out PASSPORT_DATE_FROM and RISK_CATG. A save writes the whole record,
    // so a column absent from the map goes back to NULL instead of keeping its earlier value.
    details.save(QStringLiteral("AB01"), {{"PASSPORT_NO", "Z1234567"}, {"VOTER_ID_NO", "VOT2"}, {"AADHARNO", "1234"}});
    EXPECT_EQ(
        rows("SELECT CODE, PASSPORT_NO, PASSPORT_DATE_FROM, VOTER_ID_NO, VOTER_ID_PLACE, RISK_CATG, AADHARNO FROM " +
             table(tables::PERSONAL_DETAIL)),
        QStringList{"AB01|Z1234567|~|VOT2|~|~|1234"})
        << "saved twice: the one row changed, the emptied boxes NULL";
    const auto loaded = details.load(QStringLiteral("AB01"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->value("VOTER_ID_NO").toString(), QStringLiteral("VOT2"));
    EXPECT_TRUE(loaded->value("VOTER_ID_PLACE").toString().isEmpty());
    EXPECT_FALSE(loaded->value("PASSPORT_DATE_FROM").toDate().isValid());

    details.save(QString(), {{"PASSPORT_NO", "X"}});
    EXPECT_EQ(count(tables::PERSONAL_DETAIL), 1) << "no code, nothing saved";
    // One letter more than the 30 the column holds. The query after it still finds VOT2, so the
    // refused save left the stored row alone.
    EXPECT_THROW(details.save(QStringLiteral("AB01"), {{"LEASE_REG_NO", QString(31, QLatin1Char('L'))}}), db::DbError)
        << "a text longer than its column is refused before anything is written";
    EXPECT_EQ(value("SELECT VOTER_ID_NO FROM " + table(tables::PERSONAL_DETAIL)).toString(), QStringLiteral("VOT2"));
}

TEST_F(SatelliteRecordsTest, TwoWorkstationsSavingANewClientsNomineeMakeOneRow) {
    // Both sessions save the same new code at once, so a plain look-then-insert could give two
    // rows. Either name may win, which is why the checks below use the row count and the birth
    // date both savers share.
    test::atOnce(database, owner(), 2, [](Session& s, int i) {
        NomineeDetails(s).save(QStringLiteral("AB01"),
                               {{"NOM_FNAME", QStringLiteral("NOMINEE%1").arg(i)}, {"NOM_DOB", QDate(1990, 5, 1)}});
    });
    EXPECT_EQ(count(tables::NOMINEE_DETAIL, "CODE = 'AB01'"), 1);
    EXPECT_EQ(count(tables::NOMINEE_DETAIL, "NOM_DOB = ?", {QDate(1990, 5, 1)}), 1);
}

TEST_F(SatelliteRecordsTest, AccountFixesAreSavedIntoEveryRowOrANewOne) {
    AccountFixes fixes = *AccountFixes::read(session);
    fixes.brokMethod = QStringLiteral("Pay");
    fixes.cmAccount = QStringLiteral("N");
    fixes.email = std::nullopt;
    // The fixes were read before this row went in, so the table now holds two rows. The save
    // brings both to the same values: the new row's BROKDEC becomes the 2 that was read from the
    // first.
    insert(tables::ACFIXES, {{"BROKMETHOD", "Ignore"}});
    fixes.save(session);
    EXPECT_EQ(rows("SELECT BROKMETHOD, CMACCOUNT, EMAIL, BROKDEC FROM " + table(tables::ACFIXES)),
              (QStringList{"Pay|N|~|2", "Pay|N|~|2"}))
        << "every row alike";
    // With no row left to update, the same save has to insert one.
    db().execute("DELETE FROM " + table(tables::ACFIXES));
    fixes.save(session);
    EXPECT_EQ(rows("SELECT BROKMETHOD, CMACCOUNT FROM " + table(tables::ACFIXES)), QStringList{"Pay|N"});
}

TEST_F(SatelliteRecordsTest, OnlyAnAdministratorWithHisOwnPasswordMayChangeTheDefaults) {
    // Set before the hashes below are made, so that hashing and checking them costs the test as
    // little time as possible.
    setPasswordHashIterations(kLeastPasswordHashIterations);
    insert(tables::USERFILE, {{"USERID", "BOSS"}, {"RECORDID", "00"}, {"PASSWRD1", hashPassword("Boss1")}});
    insert(tables::USERFILE, {{"USERID", "CLERK"}, {"RECORDID", "01"}, {"PASSWRD1", hashPassword("Clerk1")}});
    struct Case {
        const char* user;
        const char* level;
        const char* typed;
        bool may;
    };
    // A clerk is refused both with his own password and with the administrator's, so level and
    // password must both fit. The last case shows that the user is found whatever the case of his
    // typed name.
    const Case cases[] = {
        {"BOSS", "00", "Boss1", true},    {"BOSS", "00", "Boss1x", false}, {"BOSS", "00", "", false},
        {"CLERK", "01", "Clerk1", false}, {"CLERK", "01", "Boss1", false}, {"boss", "00", "Boss1", true},
    };
    for (const Case& c : cases) {
        session.vars.loginUserId = QString::fromLatin1(c.user);
        session.vars.userLevel = QString::fromLatin1(c.level);
        EXPECT_EQ(AccountFixes::maySave(session, QString::fromLatin1(c.typed)), c.may) << c.user << " " << c.typed;
    }
}

}  // namespace
