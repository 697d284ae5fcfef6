/*
 * Makes every connection of a race fail on purpose and catches the failures this raises, so that
 * they can be counted and read instead of failing this test.
 */
#include "TestDatabase.h"

#include <QDir>
#include <atomic>
#include <gtest/gtest-spi.h>

using namespace velto;

namespace {

// Programs of a race that cannot connect fail their test by name; the
// barrier still releases the others, and the test program runs on.
TEST(TestKit, AProgramOfARaceThatCannotConnectFailsItsTestAndNotTheTestProgram) {
    test::TestDatabase database;
    const db::DataSource source = database.dataSource();
    const QString away = source.folder + QStringLiteral("-away");
    // An engine that works on files loses its folder; the other is told to accept no more
    // connections, which leaves the one running the statement open.
    if (test::testEngine() == db::Engine::Sqlite) {
        ASSERT_TRUE(QDir().rename(source.folder, away)) << "set-up: the company folder could not be moved away";
    } else {
        database.connect()->execute(QStringLiteral("ALTER DATABASE %1 CONNECTION LIMIT 0").arg(source.database));
    }

    constexpr int kPrograms = 2;
    // Atomic because the bodies of a race may run on several threads at once.
    std::atomic<int> ran{0};
    testing::TestPartResultArray failures;
    {
        // The failures may be raised on the programs' own threads, so all threads are intercepted.
        // The block ends the interception, and the checks after it count as this test's own again.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        test::atOnce(database, test::testCompany().owner, kPrograms, [&](Session&, int) { ++ran; });
    }
    // The folder goes back before the database object, declared first, is destroyed last.
    if (test::testEngine() == db::Engine::Sqlite) {
        ASSERT_TRUE(QDir().rename(away, source.folder));
    }

    EXPECT_EQ(ran, 0);
    ASSERT_EQ(failures.size(), kPrograms);
    for (int i = 0; i < failures.size(); ++i) {
        const testing::TestPartResult& failure = failures.GetTestPartResult(i);
        EXPECT_TRUE(failure.nonfatally_failed());
        EXPECT_NE(std::string(failure.message()).find("could not connect"), std::string::npos) << failure.message();
    }
}

}  // namespace
