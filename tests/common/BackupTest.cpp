/*
 * Backs up a seeded company database, restores it with the commands printed on the administration
 * page, and compares source and copy by a checksum of each table. The fixture holds the source
 * database and a temporary folder; backUp writes into that folder, and contents turns a connection
 * into the list both sides are compared by. Two further tests cover a backup name that is refused
 * and a dump that fails. The engine under test decides which page commands run, and the failing
 * dump is tried on PostgreSQL alone.
 */
#include "PageCommands.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "TestPaths.h"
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
        // The apostrophe and the comma have to come through the dump and the restore unchanged, as
        // a changed character would change the table's checksum.
        insert("CUPARTYMST", {{"PAR_CODE", "C1"}, {"PAR_NAME", "D'Souza, Ram"}});
        insert("PARTYTRN",
               {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"WDATE", QDate(2024, 6, 10)}, {"DEBIT", 1250.75}});
        insert("CUTRNMAST", {{"CLIENTCODE", "C1"}, {"TRADE_DATE", QDate(2024, 6, 10)}, {"TRN_QTY", 1000}});
    }

    // Every table of every owner: its rows' count and a checksum of their
    // texts, in an order of their own.
    static QStringList contents(db::Connection& c) {
        // An entry for one seeded table reads owner.PARTYTRN 1 and then the MD5 in hex. The
        // restore test filters on that text, so a change of format has to be made there too.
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
                // A SELECT without ORDER BY promises no order, and a restored table may return its
                // rows in another one. Sorting the texts first makes equal rows give equal
                // checksums.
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

    // The restore of docs/admin/backup.md on the server the company is on,
    // its commands as they stand there with each name of the page's example
    // in `names` made this test's: the administrator's SQL on the server's
    // administrative account, the rest run as typed.
    void runPageCommands(const std::vector<std::pair<QString, QString>>& names, const QString& password = {}) {
        // The page is searched by how its commands begin, so a command there that starts with
        // another word has to be added to this list before it is run here.
        const QStringList starts = test::testEngine() == db::Engine::Sqlite
                                       ? QStringList{QStringLiteral("unzip"), QStringLiteral("chmod")}
                                       : QStringList{QStringLiteral("CREATE DATABASE"), QStringLiteral("pg_restore")};
        const QStringList commands = test::pageCommands(QStringLiteral("docs/admin/backup.md"), starts, names);
        // On SQLite the pointer stays null, as there is no server account to run SQL on.
        const std::unique_ptr<db::Connection> administrator =
            test::testEngine() == db::Engine::Postgres ? database.administrative() : nullptr;
        for (const QString& line : commands) {
            SCOPED_TRACE(line.toStdString());
            const process::Finished done = test::runPageCommand(line, administrator.get(), password);
            // The commands build on each other, so the first that fails ends this helper, with the
            // tool's own error text. A fatal assertion returns from this function alone; the
            // calling test goes on to its comparison.
            ASSERT_TRUE(done.succeeded()) << done.standardError.toStdString();
        }
        // With no command found the loop would pass without restoring anything; the count catches
        // a page whose commands no longer match the starts above.
        EXPECT_GE(commands.size(), 2) << "the page restores in two commands or more";
    }

    // With the default name a second call aims at the same company.dat and company.log, which the
    // failing dump's test relies on.
    db::BackupFiles backUp(const QString& name = QStringLiteral("company")) {
        return db::backupCompany(db(), database.account(), database.password(), folder.path(), name);
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // folder.
    QTemporaryDir folder;
};

TEST_F(BackupTest, TheBackupRestoresEveryTableOfEveryOwner) {
    const db::BackupFiles files = backUp();
    EXPECT_EQ(files.dump, folder.filePath(QStringLiteral("company.dat")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"company.dat", "company.log"}));
    EXPECT_EQ(test::fileMode(files.dump), 0600) << "a copy of every client's data: its user's alone";
    EXPECT_EQ(test::fileMode(files.log), 0600);
    // Taken before the row is deleted below, so it describes the data as it was when the dump was
    // made.
    const QStringList original = contents(db());
    ASSERT_GT(original.size(), 50);
    // The dot keeps out a table whose name merely ends in PARTYTRN, and the space after the 1
    // keeps out a count such as 12.
    EXPECT_TRUE(original.filter(QStringLiteral(".PARTYTRN 1 ")).size() == 1) << "the rows are there to compare";

    test::TestDatabase restored;
    // From here the source has no PARTYTRN row, so a copy that read the source would show a count
    // of 0 and differ from the list taken above.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table("PARTYTRN")));  // the copy is no view of the original
    if (test::testEngine() == db::Engine::Sqlite) {
        const QString company = restored.dataSource().folder;
        runPageCommands({{"/backups/acme.dat", files.dump}, {"~/velto/acme", company}});
        EXPECT_EQ(test::fileMode(company), 0700) << "a company's folder is its user's alone";
        // Looked at before a connection is opened, so these are the modes the page's commands
        // left.
        for (const QString& file : QDir(company).entryList(QDir::Files))
            EXPECT_EQ(test::fileMode(QDir(company).filePath(file)), 0600) << file.toStdString();
        auto c = restored.connect();
        EXPECT_EQ(contents(*c), original);
    } else {
        // Into a new database the administrator makes, and over a company
        // database that is there.
        const db::DataSource target = restored.dataSource();
        const QString fresh = target.database + QStringLiteral("_new");
        // The trailing space in "-d acme " matters: it matches the whole argument and leaves "-d
        // acme_restored" to the entry for the new database.
        runPageCommands({{"/backups/acme.dat", files.dump},
                         {"dbhost", target.host},
                         {"velto_app", restored.account()},
                         {"acme_restored", fresh},
                         {"-d acme ", QStringLiteral("-d %1 ").arg(target.database)}},
                        restored.password());
        auto over = restored.connect();
        EXPECT_EQ(contents(*over), original);
        {
            // The data source text differs from that of the existing database by the name alone.
            // The replacement is made on a copy, as QString::replace changes the string it is
            // called on.
            auto made = test::connectTo(QString(restored.dataSourceText()).replace(target.database, fresh));
            EXPECT_EQ(contents(*made), original);
        }
        // The page's commands made this database, so the test drops it itself. It does so from the
        // source's connection, since PostgreSQL refuses to drop the database a session is
        // connected to.
        db().execute(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(fresh));
    }

    QFile log(files.log);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_FALSE(logged.isEmpty());
    // An empty text is found in any log, so the check has a meaning only where the account has a
    // password.
    if (!database.password().isEmpty()) {
        EXPECT_FALSE(logged.contains(database.password().toUtf8()));
    }
}

TEST_F(BackupTest, ANameThatLeadsElsewhereIsRefused) {
    // The first name climbs out of the folder, the second leads into a subfolder and the last
    // names no file at all.
    for (const char* name : {"../company", "a/b", ""})
        EXPECT_THROW(backUp(QString::fromLatin1(name)), db::BackupError) << name;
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
    // The bytes are held in memory, so the comparison after the failure shows that the dump was
    // neither replaced nor cut short.
    const QByteArray kept = dump.readAll();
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
    // Closing writes out the buffered script; Linux also refuses to run a file that is still open
    // for writing.
    fake.close();
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front so that this pg_dump is found first. The old PATH stays behind it
    // because the script needs dirname, stat and cat.
    qputenv("PATH", tools.path().toUtf8() + ':' + path);
    try {
        backUp();
        ADD_FAILURE() << "the failed dump was not reported";
    } catch (const db::BackupError& e) {
        // The script's echo ends its text with a newline, and the message expected here has none.
        EXPECT_STREQ(e.what(), "pg_dump failed: pg_dump: error: connection to server failed");
    }
    // Put back before the assertions below, since a fatal one would leave the test with the
    // changed PATH still set for later tests.
    qputenv("PATH", path);

    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_EQ(dump.readAll(), kept);
    // The failed run may leave no partial file beside the earlier pair.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"company.dat", "company.log"}));
    QFile record(seen);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = record.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_FALSE(lines[0].contains(database.password().toUtf8())) << "not on the command line";
    EXPECT_EQ(lines[1], QByteArray("600"));
    // The password is the last field of a PostgreSQL password file's line, after host, port,
    // database and user.
    EXPECT_TRUE(lines[2].endsWith(database.password().toUtf8())) << "in the password file";
}

}  // namespace
