#include "EngineTest.h"
#include "platform/db/Dialect.h"

#include <gtest/gtest.h>
#include <thread>

using namespace velto;
using namespace velto::db;

namespace {

class ReadSnapshotTest : public test::EngineTest {
protected:
    ReadSnapshotTest() {
        db().dialect().createTable(db(), owner(), QStringLiteral("SNAP"),
                                   parseColumnList(QStringLiteral("(X NUMBER)")));
        db().execute(QStringLiteral("INSERT INTO %1 (X) VALUES (1)").arg(table("SNAP")));
    }
    int rowsNow() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("SNAP"))).toInt(); }

    // Another program posts a row: on a thread of its own, with its own connection.
    std::thread otherProgramPosts() {
        return std::thread([this] {
            auto other = database.connect();
            other->dialect().ownerExists(*other, owner());
            Transaction t(*other);
            other->execute(QStringLiteral("INSERT INTO %1 (X) VALUES (2)").arg(table("SNAP")));
            t.commit();
        });
    }
};

TEST_F(ReadSnapshotTest, AReportReadsOneMomentWhileAnotherProgramPosts) {
    std::thread poster;
    {
        const ReadSnapshot moment(db(), {owner()});
        EXPECT_TRUE(db().inReadSnapshot());
        EXPECT_EQ(rowsNow(), 1);
        poster = otherProgramPosts();
        // PostgreSQL commits at once and the snapshot does not see it; an
        // embedded company's commit waits for the snapshot to end.
        if (db().engine() == Engine::Postgres)
            poster.join();
        EXPECT_EQ(rowsNow(), 1);
        // A query streams while the snapshot lasts, and the snapshot writes nothing.
        auto q = db().query(QStringLiteral("SELECT X FROM %1").arg(table("SNAP")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.integer(0), 1);
        EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO %1 (X) VALUES (3)").arg(table("SNAP"))), DbError);
        EXPECT_THROW(db().begin(), DbError);
    }
    if (poster.joinable())
        poster.join();
    EXPECT_FALSE(db().inReadSnapshot());
    EXPECT_EQ(rowsNow(), 2);
}

TEST_F(ReadSnapshotTest, InsideATransactionTheTransactionIsTheMoment) {
    Transaction t(db());
    {
        const ReadSnapshot moment(db(), {owner()});
        EXPECT_FALSE(db().inReadSnapshot());
        db().execute(QStringLiteral("INSERT INTO %1 (X) VALUES (3)").arg(table("SNAP")));
    }
    t.commit();
    EXPECT_EQ(rowsNow(), 2);
}

}  // namespace
