#include "TestDatabase.h"
#include "TestFiles.h"
#include "platform/archive/Archive.h"
#include "platform/db/Backup.h"
#include "platform/db/Dialect.h"
#include "platform/process/Process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class BackupTest : public test::DatabaseTest {
protected:
    BackupTest() {
        // The apostrophe and comma are characters that careless quoting would break on the way
        // through a dump and restore.
        insert("CUPARTYMST", {{"PAR_CODE", "C1"}, {"PAR_NAME", "D'Souza, Ram"}});
        insert("PARTYTRN",
               {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"WDATE", QDate(2024, 6, 10)}, {"DEBIT", 1250.75}});
        insert("CUTRNMAST", {{"CLIENTCODE", "C1"}, {"TRADE_DATE", QDate(2024, 6, 10)}, {"TRN_QTY", 1000}});
    }

    // Every table of every owner: its rows' count and a checksum of their
    // texts, in an order of their own.
    static QStringList contents(db::Connection& c) {
        QStringList shown;
        for (const QString& owner : c.dialect().owners(c))
            for (const QString& t : c.dialect().tables(c, owner)) {
                QStringList texts;
                db::Query rows = c.query(QStringLiteral("SELECT * FROM %1").arg(db::qualified(owner, t)));
                while (rows.next()) {
                    QStringList values;
                    for (int i = 0; i < rows.columnCount(); ++i)
                        values << rows.text(i);
                    texts << values.join(QLatin1Char('|'));
                }
                // The SELECT has no ORDER BY, so a restored table may return the same rows in
                // another order; sorting keeps that from changing the checksum.
                texts.sort();
                shown << QStringLiteral("%1.%2 %3 %4")
                             .arg(owner, t)
                             .arg(texts.size())
                             .arg(QString::fromLatin1(QCryptographicHash::hash(texts.join(QLatin1Char('\n')).toUtf8(),
                                                                               QCryptographicHash::Md5)
                                                          .toHex()));
            }
        return shown;
    }

    db::BackupFiles backUp(const QString& name = QStringLiteral("company")) {
        return db::backupCompany(db(), database.account(), database.password(), folder.path(), name);
    }

    // Each test gets a new fixture and so an empty folder, which is why the tests can compare its
    // whole listing.
    QTemporaryDir folder;
};

TEST_F(BackupTest, TheBackupRestoresEveryTableOfEveryOwner) {
    const db::BackupFiles files = backUp();
    EXPECT_EQ(files.dump, folder.filePath(QStringLiteral("company.dat")));
    // The listing is sorted by name, and an exact match also shows that no other visible file was
    // left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"company.dat", "company.log"}));
    EXPECT_EQ(test::fileMode(files.dump), 0600) << "a copy of every client's data: its user's alone";
    EXPECT_EQ(test::fileMode(files.log), 0600);
    const QStringList original = contents(db());
    ASSERT_GT(original.size(), 50);
    // The dot and the trailing space pin the match to a table of exactly that name with one row: a
    // count of 10 would not match.
    EXPECT_TRUE(original.filter(QStringLiteral(".PARTYTRN 1 ")).size() == 1) << "the rows are there to compare";

    test::TestDatabase restored;
    if (test::testEngine() == db::Engine::Sqlite) {
        archive::unzip(files.dump, restored.dataSource().folder);
    } else {
        const db::DataSource target = restored.dataSource();
        // The target already has its own tables, so they are dropped first. With --no-password the
        // tool fails rather than waiting at a prompt if the password in its environment is not
        // accepted.
        const process::Finished done = process::runAndWait(
            QStringLiteral("pg_restore"),
            {QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-password"),
             QStringLiteral("--host=") + target.host, QStringLiteral("--username=") + restored.account(),
             QStringLiteral("--dbname=") + target.database, files.dump},
            {{QStringLiteral("PGPASSWORD"), restored.password()}});
        ASSERT_TRUE(done.succeeded()) << done.standardError.toStdString();
    }
    db().execute(QStringLiteral("DELETE FROM %1").arg(table("PARTYTRN")));  // the copy is no view of the original
    auto c = restored.connect();
    EXPECT_EQ(contents(*c), original);

    QFile log(files.log);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_FALSE(logged.isEmpty());
    // Every byte array contains the empty one, so an empty password would fail this check.
    if (!database.password().isEmpty()) {
        EXPECT_FALSE(logged.contains(database.password().toUtf8()));
    }
}

TEST_F(BackupTest, ANameThatLeadsElsewhereIsRefused) {
    for (const char* name : {"../company", "a/b", ""})
        EXPECT_THROW(backUp(QString::fromLatin1(name)), db::BackupError) << name;
    // Covers folders too, so "a/b" must not leave an "a" behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A dump that fails is reported with the tool's text, the earlier backup
// stays, and the password reached the tool only in its password file.
TEST_F(BackupTest, AFailedDumpIsReportedAndTheEarlierBackupStays) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's dump";
    const db::BackupFiles earlier = backUp();
    QFile dump(earlier.dump);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray kept = dump.readAll();
    // Closed so that the later open succeeds and reads whatever file then stands at that path.
    dump.close();

    QTemporaryDir tools;
    const QString seen = tools.filePath(QStringLiteral("seen"));
    QFile fake(tools.filePath(QStringLiteral("pg_dump")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    // It writes what it saw into "seen" beside itself, naming no path of its own.
    fake.write(
        QByteArrayLiteral("#!/bin/sh\nseen=\"$(dirname \"$0\")/seen\"\necho \"$@\" > \"$seen\"\n"
                          "stat -c %a \"$PGPASSFILE\" >> \"$seen\"\ncat \"$PGPASSFILE\" >> \"$seen\"\n"
                          "echo 'pg_dump: error: connection to server failed' >&2\nexit 1\n"));
    // Flushes the script and releases it, since Linux refuses to execute a file still open for
    // writing.
    fake.close();
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Put in front, the script is found before the real pg_dump; the old entries stay because it
    // calls dirname, stat and cat.
    qputenv("PATH", tools.path().toUtf8() + ':' + path);
    try {
        backUp();
        ADD_FAILURE() << "the failed dump was not reported";
    } catch (const db::BackupError& e) {
        EXPECT_STREQ(e.what(), "pg_dump failed: pg_dump: error: connection to server failed");
    }
    // The environment belongs to the whole process, so later tests would otherwise run the failing
    // script.
    qputenv("PATH", path);

    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_EQ(dump.readAll(), kept);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"company.dat", "company.log"}));
    QFile record(seen);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = record.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_FALSE(lines[0].contains(database.password().toUtf8())) << "not on the command line";
    EXPECT_EQ(lines[1], QByteArray("600"));
    // The password is the last field of a PostgreSQL password file entry, after host, port,
    // database and user.
    EXPECT_TRUE(lines[2].endsWith(database.password().toUtf8())) << "in the password file";
}

}  // namespace
