/*
 * Kills a child at one point after another of a transaction that writes under two owners, and
 * checks after each run that both rows or neither survived. The child's body is picked by its name
 * and reaches the parent's database through the source argument. The parent raises the point until
 * a child runs to its end, and empties both tables between rounds.
 */
#include "FreshDatabase.h"
#include "KillPoints.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

using namespace velto;

namespace {

const QString kLedgerOwner = QStringLiteral("SYSADM");
const QString kTable = QStringLiteral("KILLED");

QString killedTable(const QString& owner) { return db::qualified(owner, kTable); }

// One transaction that writes a row under the company owner and one under
// the ledger owner, as a posting does.
const test::ChildBody twoOwnerCommit("two-owner-commit", [] {
    auto c = test::connectTo(test::childArgument("source"));
    test::countSqliteWrites();
    db::Transaction posting(*c);
    test::killPoint();
    c->execute(QStringLiteral("INSERT INTO %1 (N) VALUES (1)").arg(killedTable(test::testOwner())));
    test::killPoint();
    c->execute(QStringLiteral("INSERT INTO %1 (N) VALUES (1)").arg(killedTable(kLedgerOwner)));
    test::killPoint();
    posting.commit();
    test::killPoint();
});

TEST(CommitKill, ATransactionOverTwoOwnersKilledAnywhereLeavesAllOrNothing) {
    test::FreshDatabase database;
    const QString owners[] = {test::testOwner(), kLedgerOwner};
    {
        auto c = database.connect();
        for (const QString& owner : owners) {
            c->dialect().createOwner(*c, owner);
            c->dialect().createTable(*c, owner, kTable, db::parseColumnList(QStringLiteral("(N NUMBER)")));
        }
    }
    int point = 1;
    for (;; ++point) {
        ASSERT_LT(point, 500) << "the child never ran to its end";
        const bool killed =
            test::runKilledAt("two-owner-commit", point, {{QStringLiteral("source"), database.dataSourceText()}});
        auto c = database.connect();
        int rows[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(c->dialect().ownerExists(*c, owners[i]));
            rows[i] = c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(killedTable(owners[i]))).toInt();
        }
        EXPECT_EQ(rows[0], rows[1]) << "killed at point " << point << ": one owner kept the transaction";
        // A child that was not killed has passed its commit, so equal counts of 0 are no longer
        // enough.
        if (!killed) {
            EXPECT_EQ(rows[0], 1) << "the transaction ran to its end";
            break;
        }
        // A kill after the commit leaves a row in each table; kept, it would make the next full
        // run count 2 where 1 is expected.
        for (const QString& owner : owners)
            c->execute(QStringLiteral("DELETE FROM %1").arg(killedTable(owner)));
    }
    if (test::testEngine() == db::Engine::Sqlite) {
        // The body marks only five points itself, so a count above 10 needs points from within the
        // SQLite writes too.
        EXPECT_GT(point, 10) << "every write, sync and delete of the commit was a point";
    }
}

}  // namespace
