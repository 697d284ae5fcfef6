/*
 * Checks how the embedded engine treats the files of a company folder: which it accepts as owners,
 * how many one session can hold, how they divide the page cache and how new files are marked.
 * SetUp creates one owner with a one-row table, and the tests then connect anew and put further
 * files or owners beside it. The folder is the shared state: helpers write and read its files
 * directly, behind the connection's back, so results can be checked against the bytes on disk. On
 * another engine the tests are skipped.
 */
#include "FreshDatabase.h"
#include "platform/db/Dialect.h"
#include "platform/db/SqliteDialect.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace velto;

namespace {

// An embedded company folder holds more than the company's owner files: the
// owners of other companies, and whatever else people put there.
class SqliteOwnersTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (test::testEngine() != db::Engine::Sqlite)
            GTEST_SKIP() << "owner files belong to the embedded engine";
        folder = database.dataSource().folder;
        auto c = database.connect();
        c->dialect().createOwner(*c, test::testOwner());
        c->dialect().createTable(*c, test::testOwner(), QStringLiteral("T"),
                                 db::parseColumnList(QStringLiteral("(N NUMBER)")));
        // The owner is spelled out here and in later queries, so test::testOwner() has to be
        // VELTOTEST for them to find the table.
        c->execute(QStringLiteral("INSERT INTO VELTOTEST.T (N) VALUES (1)"));
    }
    QString file(const QString& name) const { return QDir(folder).filePath(name); }

    // A database in WAL mode holding `table`: another program's, or an owner
    // file of an earlier version of ours.
    void walDatabase(const QString& name, const QString& table) const {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(file(name));
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            // WAL mode is recorded in the file header, so it outlasts this connection and is still
            // there when the engine meets the file.
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (TEXT VARCHAR)").arg(table)));
        }
        // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, which is
        // why both live in the inner block.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    // The first 100 bytes are SQLite's database header; a file that cannot be opened gives an
    // empty array.
    static QByteArray header(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
    }
    // Only an exception counts as a refusal. A plain false fails too, since that is the answer for
    // an owner with no file at all, such as NOBODY below.
    static void expectRefusal(db::Connection& c, const QString& owner, const QString& naming) {
        try {
            c.dialect().ownerExists(c, owner);
            ADD_FAILURE() << owner.toStdString() << " was opened";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(naming)) << e.what();
        }
    }

    test::FreshDatabase database;
    QString folder;
};

TEST_F(SqliteOwnersTest, ASessionOpensOnlyItsOwnersAndNeverAStrayFile) {
    QFile stray(file(QStringLiteral("NOTES.db")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("minutes of the meeting\n");
    // Closing flushes the text to disk before a session looks at the folder.
    stray.close();
    walDatabase(QStringLiteral("LEDGERPRO.db"), QStringLiteral("NOTES"));
    // The sequence table is what this file holds that LEDGERPRO.db does not; that one is refused,
    // this one accepted.
    walDatabase(QStringLiteral("OLDCO.db"), QString::fromLatin1(db::kSqliteSequenceTable));
    const QByteArray otherHeader = header(file(QStringLiteral("LEDGERPRO.db")));

    auto c = database.connect();
    // OLDCO is not listed either, although it is accepted further down when asked for by name.
    EXPECT_EQ(c->dialect().owners(*c), (QStringList{test::testOwner()}));
    EXPECT_TRUE(c->exists(QStringLiteral("SELECT 1 FROM VELTOTEST.T")));
    EXPECT_EQ(header(file(QStringLiteral("LEDGERPRO.db"))), otherHeader) << "another program's file is left alone";

    expectRefusal(*c, QStringLiteral("NOTES"), file(QStringLiteral("NOTES.db")));
    expectRefusal(*c, QStringLiteral("LEDGERPRO"), file(QStringLiteral("LEDGERPRO.db")));
    // Compared again because the refused attempt to open the file must not have altered it either.
    EXPECT_EQ(header(file(QStringLiteral("LEDGERPRO.db"))), otherHeader);
    EXPECT_FALSE(c->dialect().ownerExists(*c, QStringLiteral("NOBODY")));

    // An owner file of an earlier version is taken, stamped and given the
    // rollback journal.
    EXPECT_TRUE(c->dialect().ownerExists(*c, QStringLiteral("OLDCO")));
    const QByteArray adopted = header(file(QStringLiteral("OLDCO.db")));
    // Bytes 68 to 71 of the header are SQLite's application ID.
    EXPECT_EQ(adopted.mid(68, 4), QByteArray("VELT"));
    // Bytes 18 and 19 are the write and read format versions: 2 means WAL, which walDatabase set,
    // and 1 the rollback journal.
    EXPECT_EQ(adopted.mid(18, 2), QByteArray("\x01\x01", 2));
}

TEST_F(SqliteOwnersTest, OwnersBeyondTheAttachLimitAreRefusedByName) {
    QStringList extra;
    for (int i = 1; i <= 12; ++i) {
        extra << QStringLiteral("BRANCH%1").arg(i);
        // A new connection for each owner, so that creating all twelve does not run into the limit
        // within a single session.
        auto c = database.connect();
        c->dialect().createOwner(*c, extra.last());
    }
    // A folder of many companies: one session opens its own owner all the same.
    auto c = database.connect();
    EXPECT_TRUE(c->exists(QStringLiteral("SELECT 1 FROM VELTOTEST.T")));
    int opened = 0;
    for (const QString& owner : extra) {
        try {
            EXPECT_TRUE(c->dialect().ownerExists(*c, owner));
            ++opened;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(owner)) << e.what();
            break;
        }
    }
    // VELTOTEST, queried above, already takes one of the ten places, so at most nine branches fit;
    // the lower bound leaves one to spare.
    EXPECT_GE(opened, 8);
    EXPECT_LT(opened, 12) << "SQLite opens at most ten files beside the main one";
}

// A session's memory must not grow with the owners it opens: the temporary
// tables and every owner attached share one page cache budget.
TEST_F(SqliteOwnersTest, OwnersShareOneCacheBudget) {
    auto c = database.connect();
    const auto caches = [&] {
        QList<qint64> kib;
        QStringList schemas{QStringLiteral("temp")};
        schemas << c->dialect().owners(*c);
        for (const QString& schema : schemas)
            kib << -c->scalar(QStringLiteral("PRAGMA %1.cache_size").arg(schema)).toLongLong();
        return kib;
    };
    const auto expectShared = [&](qsizetype schemas) {
        const QList<qint64> kib = caches();
        ASSERT_EQ(kib.size(), schemas);
        for (const qint64 each : kib)
            EXPECT_EQ(each, db::kSqliteCacheBudgetKiB / schemas) << "an equal part of the budget";
    };
    expectShared(c->dialect().owners(*c).size() + 1);
    const qsizetype before = c->dialect().owners(*c).size();
    for (const char* owner : {"BRANCH1", "BRANCH2", "BRANCH3"})
        c->dialect().createOwner(*c, QString::fromLatin1(owner));
    // The owners from before, three branches and temp: with one owner at first, the shares go from
    // a half of the budget to a fifth, so the schemas already open must have shrunk too.
    expectShared(before + 4);
}

TEST_F(SqliteOwnersTest, OwnerFilesArePrivateAndStamped) {
    auto c = database.connect();
    c->dialect().createOwner(*c, QStringLiteral("SYSADM"));
    // In Qt's permission flags 0x0077 covers read, write and execute for group and others, so
    // neither the new owner's file nor the main one may grant them anything.
    for (const QString& name : {QStringLiteral("SYSADM.db"), QString::fromLatin1(db::kSqliteMainFile)})
        EXPECT_EQ(QFile::permissions(file(name)) & 0x0077, 0) << name.toStdString() << ": owner only";
    EXPECT_EQ(header(file(QStringLiteral("SYSADM.db"))).mid(68, 4), QByteArray("VELT"));
}

}  // namespace
