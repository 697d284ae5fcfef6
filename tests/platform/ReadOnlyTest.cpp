/*
 * Checks that a connection opened read-only refuses table writes, new tables and sequence draws,
 * and that the index listing agrees with what a drop really allows. The fixture builds a table,
 * its indexes and a sequence through the ordinary writable connection. The first test opens a
 * second connection on the same data source and account, tries its writes there, then returns to
 * the writable one to see that nothing changed. The second test stays on the writable connection.
 */
#include "EngineTest.h"
#include "platform/db/Dialect.h"
#include "platform/db/Indexes.h"
#include "platform/db/ReadOnly.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::db;

namespace {

class ReadOnlyTest : public test::EngineTest {
protected:
    ReadOnlyTest() {
        const Dialect& d = db().dialect();
        d.createTable(db(), owner(), QStringLiteral("RO_T"),
                      parseColumnList(QStringLiteral("(K VARCHAR2(10), X NUMBER)")));
        db().execute(QStringLiteral("INSERT INTO %1 (K, X) VALUES ('A', 1)").arg(table("RO_T")));
        d.createIndex(db(), owner(), QStringLiteral("RO_T_IDX1"), QStringLiteral("RO_T"),
                      {QStringLiteral("X"), QStringLiteral("K")});
        // The closing true makes this index unique, which the listing below must report; RO_T_IDX1
        // leaves it out and is listed plain.
        d.createIndex(db(), owner(), QStringLiteral("RO_T_KEY"), QStringLiteral("RO_T"), {QStringLiteral("K")}, true);
        d.addRowId(db(), owner(), QStringLiteral("RO_T"));
        d.createSequence(db(), owner(), QStringLiteral("RO_SEQ"), 1);
    }
    QString rowsNow() { return rows(QStringLiteral("SELECT K, X FROM %1").arg(table("RO_T"))).join(' '); }
};

TEST_F(ReadOnlyTest, NothingTheConnectionRunsCanWrite) {
    // This draw is the baseline for the last check. Had the reader's refused nextVal still
    // advanced the sequence, the final draw would give drawn + 2 instead of drawn + 1.
    const qint64 drawn = db().nextVal(owner(), QStringLiteral("RO_SEQ"));
    auto reader = openReadOnly(db().dataSource(), database.account(), database.password());
    const QString t = table("RO_T");
    const QString writes[] = {
        QStringLiteral("INSERT INTO %1 (K, X) VALUES ('B', 2)").arg(t),
        QStringLiteral("UPDATE %1 SET X = 5").arg(t),
        QStringLiteral("DELETE FROM %1").arg(t),
        QStringLiteral("DROP TABLE %1").arg(t),
        QStringLiteral("CREATE TABLE %1 (Y NUMBER)").arg(table("RO_NEW")),
        QStringLiteral("CREATE TEMP TABLE RO_SCRATCH (Y NUMBER)"),
    };
    for (const QString& sql : writes) {
        // Runs before the snapshot is taken, so this refusal comes from the connection itself and
        // owes nothing to a read snapshot.
        EXPECT_THROW(reader->execute(sql), DbError) << sql.toStdString();
        // Inside a read snapshot, a write sent as a query is refused by the engine too.
        const ReadSnapshot moment(*reader, {owner()});
        EXPECT_THROW(reader->query(sql), DbError) << sql.toStdString();
    }
    EXPECT_THROW(reader->nextVal(owner(), QStringLiteral("RO_SEQ")), DbError);
    // It reads, the owner opened on demand.
    {
        const ReadSnapshot moment(*reader, {owner()});
        EXPECT_EQ(reader->scalar(QStringLiteral("SELECT X FROM %1").arg(t)).toInt(), 1);
    }
    // One comparison covers the first three writes: the INSERT would add a second row, the UPDATE
    // would give A|5 and the DELETE would leave nothing.
    EXPECT_EQ(rowsNow(), QStringLiteral("A|1"));
    EXPECT_TRUE(db().dialect().tableExists(db(), owner(), QStringLiteral("RO_T")));
    EXPECT_FALSE(db().dialect().tableExists(db(), owner(), QStringLiteral("RO_NEW")));
    EXPECT_EQ(db().nextVal(owner(), QStringLiteral("RO_SEQ")), drawn + 1);
}

TEST_F(ReadOnlyTest, IndexesAreListedWithTheirColumnsAndWhetherTheyBackAKey) {
    // The table was created as RO_T; asking in lower case checks that the lookup does not depend
    // on case.
    const QList<IndexDef> indexes = indexesOf(db(), owner(), QStringLiteral("ro_t"));
    QStringList plain;
    for (const IndexDef& index : indexes)
        if (!index.backsKey)
            plain << index.name + QLatin1Char('(') + index.columns.join(',') + QLatin1Char(')') +
                         (index.unique ? QStringLiteral(" unique") : QString());
    // Columns stand in index order, X before K, not in the table's order, and the list must also
    // match in the order of the indexes.
    EXPECT_EQ(plain, (QStringList{QStringLiteral("RO_T_IDX1(X,K)"), QStringLiteral("RO_T_KEY(K) unique")}));
    // Every index said to back a key is one DROP INDEX cannot remove; the rest it can.
    for (const IndexDef& index : indexes) {
        // One transaction for each index: after an error PostgreSQL rejects further statements in
        // the same transaction, so a refused drop must not share one with the next index.
        Transaction t(db());
        if (index.backsKey)
            EXPECT_THROW(db().dialect().dropIndex(db(), owner(), index.name), DbError) << index.name.toStdString();
        else
            EXPECT_NO_THROW(db().dialect().dropIndex(db(), owner(), index.name)) << index.name.toStdString();
    }
    EXPECT_TRUE(indexesOf(db(), owner(), QStringLiteral("NO_SUCH_TABLE")).isEmpty());
}

}  // namespace
