#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace velto::db;

// The program tests a database error by its code; a user reads what went
// wrong in words, whatever the code, ours or one the engines map to.
TEST(DbError, WhatAUserReadsCarriesWordsAndNoCode) {
    const char* const codes[] = {ora::LogonDenied,
                                 ora::ServiceNotStarted,
                                 ora::UnknownDataSource,
                                 ora::ServerFull,
                                 ora::ServerNotOpen,
                                 ora::SubqueryManyRows,
                                 ora::UniqueViolated,
                                 ora::NoSuchTable,
                                 ora::NoSuchColumn,
                                 ora::NameInUse,
                                 ora::DuplicateColumn,
                                 ora::NullNotAllowed,
                                 ora::ValueTooLarge,
                                 ora::PrecisionExceeded,
                                 ora::NumericOverflow,
                                 ora::ResourceBusy,
                                 ora::Deadlock,
                                 ora::DivisionByZero,
                                 ora::InvalidNumber,
                                 ora::NotConnected,
                                 ora::NoDataFound,
                                 ora::NullFetched,
                                 ora::Other,
                                 "ORA-01861",
                                 "ORA-02289",
                                 "ORA-08002",
                                 "ORA-99999"};
    for (const char* code : codes) {
        const DbError e(QString::fromLatin1(code), QStringLiteral("the engine's own text"));
        EXPECT_TRUE(e.is(code));
        EXPECT_EQ(QString::fromUtf8(e.what()), e.text());
        EXPECT_EQ(e.text(), codeInWords(e.code()) + QStringLiteral(": the engine's own text"));
        EXPECT_FALSE(e.text().contains(QLatin1String("ORA-"))) << code;
        EXPECT_EQ(errorDescription(e), e.text());
    }
    EXPECT_EQ(DbError(QString::fromLatin1(ora::LogonDenied), {}).text(),
              QStringLiteral("The database refused the user name or password"));
}
