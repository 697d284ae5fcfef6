/*
 * Pins how names may enter SQL text: plain ones are upper-cased, some are double-quoted, and the
 * rest raise IdentifierError.
 */
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"

#include <gtest/gtest.h>

using namespace velto::db;

TEST(Identifier, AcceptsPlainNamesUpperCased) {
    EXPECT_EQ(checkedIdentifier(QStringLiteral(" sysadm ")), QStringLiteral("SYSADM"));
    EXPECT_EQ(qualified(QStringLiteral("veltotest"), QStringLiteral("cupara")), QStringLiteral("VELTOTEST.CUPARA"));
    // Lower-case letters survive here because the name is quoted, not upper-cased.
    EXPECT_EQ(sqlIdentifier(QStringLiteral("ab$c#1")), QStringLiteral("\"ab$c#1\""));
}

TEST(Identifier, RefusesAnythingThatCouldChangeTheStatement) {
    for (const char* bad :
         {"", "1ABC", "SYS ADM", "SYSADM.X", "SYSADM;DROP TABLE X", "A'B", "A\"B", "A-B", "_A", "A/*", "ÄB"}) {
        EXPECT_THROW(checkedIdentifier(QString::fromUtf8(bad)), IdentifierError) << bad;
    }
    // Caught by hand because the message matters too: it must say that the owner was refused, and
    // quote it.
    try {
        qualified(QStringLiteral("X Y"), QStringLiteral("T"));
        FAIL();
    } catch (const IdentifierError& e) {
        EXPECT_NE(std::string(e.what()).find("Invalid owner \"X Y\""), std::string::npos) << e.what();
    }
}

TEST(Identifier, NamesBecomeTextLiteralsOnlyWhenTheyAreNames) {
    EXPECT_EQ(nameLiteral(QStringLiteral("PAR_CODE")), QStringLiteral("'PAR_CODE'"));
    // The owner becomes VELTO, a$b keeps its case inside double quotes, and single quotes then
    // enclose the whole qualified name.
    EXPECT_EQ(nameLiteral(qualified(QStringLiteral("velto"), QStringLiteral("a$b"))),
              QStringLiteral("'VELTO.\"a$b\"'"));
    for (const char* bad : {"", "A'B", "X'); DROP TABLE T; --", "A B", "A;B"})
        EXPECT_THROW(nameLiteral(QString::fromLatin1(bad)), IdentifierError) << bad;
}
