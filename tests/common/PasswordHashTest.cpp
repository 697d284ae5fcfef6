/*
 * Checks that hashing and verifying agree: letter case is ignored, equal passwords get different
 * hashes, and unusable stored texts give false instead of an exception. The iteration count is a
 * setting shared by the tests, so the one that raises it puts it back.
 */
#include "common/PasswordHash.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(PasswordHash, SaltedSlowAndCaseInsensitive) {
    const QString stored = hashPassword(QStringLiteral("Secret12"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_LE(stored.size(), kPasswordHashWidth);
    EXPECT_FALSE(stored.contains(QStringLiteral("SECRET12"), Qt::CaseInsensitive));
    EXPECT_NE(stored, hashPassword(QStringLiteral("Secret12"))) << "each hash has its own salt";
    EXPECT_TRUE(verifyPassword(QStringLiteral("secret12"), stored));
    EXPECT_TRUE(verifyPassword(QStringLiteral("SECRET12"), stored));
    // Every character counts, not the last eight.
    EXPECT_FALSE(verifyPassword(QStringLiteral("xSecret12"), hashPassword(QStringLiteral("ySecret12"))));
    EXPECT_FALSE(verifyPassword(QStringLiteral("Secret13"), stored));
}

TEST(PasswordHash, EmptyPasswordsAndForeignValuesNeverMatch) {
    EXPECT_THROW(hashPassword(QString()), std::invalid_argument);
    // The second entry is the password itself: stored unhashed, it still does not match. The last
    // two show that the right prefix alone is not enough.
    for (const char* stored : {"", "SECRET12", "pbkdf2-sha256$1$x$y", "pbkdf2-sha256$abc$$"})
        EXPECT_FALSE(verifyPassword(QStringLiteral("SECRET12"), QString::fromLatin1(stored))) << stored;
    EXPECT_FALSE(verifyPassword(QString(), hashPassword(QStringLiteral("A1234"))));
}

TEST(PasswordHash, TheProgramsStrengthAndTheSuitesVerifyAlike) {
    const int suite = passwordHashIterations();
    EXPECT_EQ(suite, kLeastPasswordHashIterations) << "the suite hashes cheaply";
    setPasswordHashIterations(kPasswordHashIterations);
    const QString strong = hashPassword(QStringLiteral("Secret12"));
    // Put back at once, so that later hashes stay cheap.
    setPasswordHashIterations(suite);
    EXPECT_TRUE(strong.startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
    // The lower count is in force again, so this match needs the 600000 recorded in the stored
    // text.
    EXPECT_TRUE(verifyPassword(QStringLiteral("secret12"), strong));
    EXPECT_TRUE(verifyPassword(QStringLiteral("secret12"), hashPassword(QStringLiteral("Secret12"))));
    EXPECT_THROW(setPasswordHashIterations(kLeastPasswordHashIterations - 1), std::invalid_argument);
}
