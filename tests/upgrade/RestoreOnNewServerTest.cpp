/*
 * Takes a company's backup and restores it by running the commands of the administrator's page,
 * then runs "Start Updation" on the result and reads a row back through the Query Builder's
 * log-on. One test restores onto a second server where the accounts have to be created first; the
 * other restores beside the original on the same server, where both databases share the log-ons.
 * Both run on Postgres alone, name what they create after the process id, and drop the restored
 * database in a destructor, so a failed assertion still cleans up.
 */
#include "PageCommands.h"
#include "TestDatabase.h"
#include "platform/db/Backup.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/StatementLimit.h"
#include "upgrade/CompanyDatabase.h"
#include "upgrade/DeclaredSteps.h"
#include "upgrade/Routines.h"
#include "utilities/StartUpdation.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The second server of the suite, as new: its administrator's account
// alone ($VELTO_TEST_PG_NEW, a URI naming it and a maintenance database,
// with $VELTO_TEST_PG_NEW_PASSWORD; scripts/pg-private.sh new starts one).
struct NewServer {
    db::DataSource maintenance;
    QString administrator, password;

    // An unset variable throws, so the test fails instead of passing unrun. The account is cut out
    // of the URI and kept apart, and the password comes from its own variable.
    static NewServer fromEnvironment() {
        const QUrl uri(qEnvironmentVariable("VELTO_TEST_PG_NEW"));
        if (uri.isEmpty())
            throw std::runtime_error(
                "VELTO_TEST_PG_NEW is not set: the restore onto a new server needs a second server "
                "(scripts/pg-private.sh new, which scripts/test starts)");
        return {db::DataSource::parse(uri.toString(QUrl::RemoveUserInfo), QString()), uri.userName(),
                qEnvironmentVariable("VELTO_TEST_PG_NEW_PASSWORD")};
    }
    // The same server's database `name`.
    db::DataSource database(const QString& name) const {
        // Only the path changes, so host, port and options stay those of the maintenance URI. The
        // slash is needed because a URL with a host takes an absolute path.
        QUrl url(maintenance.text);
        url.setPath(QLatin1Char('/') + name);
        return db::DataSource::parse(url.toString(), QString());
    }
};

// `others`, then the query builder's roles of `owner`.
QStringList queryRoles(const QString& owner, QStringList others) {
    others << db::queryRole(owner);
    // Log-ons count from 1 to kQueryLogOns inclusive. With two names in `others` and, say, 3
    // log-ons, the list has 2 + 1 + 3 = 6 roles.
    for (int number = 1; number <= utilities::kQueryLogOns; ++number)
        others << db::queryLogOnRole(owner, number);
    return others;
}

class RestoreOnNewServerTest : public test::DatabaseTest {};

// The page's restore, its commands as they stand, onto a server that has
// never seen the installation: the accounts, the database, the restore and
// "Start Updation" on the administrator's workstation, after which the
// program and its Query Builder work there.
TEST_F(RestoreOnNewServerTest, TheBackupPageRestoresOntoANewServerQueryRoleIncluded) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's backup";
    // The apostrophe and the comma must come through the dump and the restore unchanged. The row
    // has to be in before the backup is taken.
    insert("CUPARTYMST", {{"PAR_CODE", "C1"}, {"PAR_NAME", "D'Souza, Ram"}});
    QTemporaryDir folder;
    const db::BackupFiles files =
        db::backupCompany(db(), database.account(), database.password(), folder.path(), QStringLiteral("acme"));

    // Read after the engine check, so a run on another engine does not need the second server.
    const NewServer server = NewServer::fromEnvironment();
    // The server outlives one run of the suite: names of this run's own.
    const QString run = QString::number(QCoreApplication::applicationPid());
    // For process 4121 these are app_4121 and adm_4121, and the database is acme_4121.
    const QString app = QStringLiteral("app_") + run, admin = QStringLiteral("adm_") + run;
    const QString restored = QStringLiteral("acme_") + run;
    const QString appPassword = QStringLiteral("app-") + run, adminPassword = QStringLiteral("adm-") + run;
    // Each pair puts this run's value in place of the page's example, so a page whose commands no
    // longer work fails the test.
    const QStringList commands = test::pageCommands(
        QStringLiteral("docs/admin/backup.md"),
        {QStringLiteral("CREATE ROLE"), QStringLiteral("CREATE DATABASE"), QStringLiteral("pg_restore")},
        {{"/backups/acme.dat", files.dump},
         {"dbhost", server.maintenance.host},
         {"velto_app", app},
         {"velto_admin", admin},
         {"acme_restored", restored},
         {"the password of PUSER21", appPassword},
         {"the password of PUSER3", adminPassword}},
        QStringLiteral("Over the database it came from"));
    // Two accounts, one database and one restore make four. Without this check an empty list would
    // run through the loop and prove nothing.
    ASSERT_GE(commands.size(), 4) << "the accounts, the database and the restore";
    auto dba = db::Connection::open(server.maintenance, server.administrator, server.password);
    // Declared after `dba`, so it is destroyed while that connection is still open. The database
    // goes first, because Postgres refuses to drop a role that still owns objects or holds
    // privileges in it. IF EXISTS covers a test that stopped early, FORCE ends sessions still
    // connected, and the catch is there because an exception leaving a destructor would end the
    // program.
    struct Cleanup {
        db::Connection& dba;
        QString database, roles;
        ~Cleanup() {
            try {
                dba.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
                dba.execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(roles));
            } catch (const std::exception&) {
            }
        }
    } cleanup{*dba, restored, queryRoles(test::testCompany().owner, {app, admin}).join(QStringLiteral(", "))};
    // Run in the page's order, since the restore needs the database and the database its accounts;
    // the first failure stops the test.
    for (const QString& line : commands) {
        SCOPED_TRACE(line.toStdString());
        const process::Finished done = test::runPageCommand(line, dba.get(), appPassword);
        ASSERT_TRUE(done.succeeded()) << done.standardError.toStdString();
        // pg_restore can carry on past failed statements and only count them at the end, so its
        // words are checked too.
        EXPECT_FALSE(done.standardError.contains("errors ignored")) << done.standardError.toStdString();
    }

    // "Start Updation" on the administrator's workstation, as the program
    // logs on there: the application account, the administrative one beside it.
    Session there;
    // `user` is the company's owner, while `dbuser` is the account that logs on; the two differ
    // here.
    there.con3 = db::Connection::open(server.database(restored), app, appPassword);
    there.user = test::testCompany().owner;
    there.vars.accUser = there.user;
    there.dbuser = app;
    there.dbpwd = appPassword;
    // Emptied so that the single message expected below can only come from this run.
    dialogs.messages.clear();
    utilities::runStartUpdation(there, upgrade::upgradeRoutines(),
                                [&] { return db::Connection::open(server.database(restored), admin, adminPassword); });
    // Stops the test before messages[0] is read from an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Updations Completed Successfully")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(
        there.con3->scalar(QStringLiteral("SELECT PAR_NAME FROM %1.CUPARTYMST WHERE PAR_CODE = 'C1'").arg(there.user))
            .toString(),
        QStringLiteral("D'Souza, Ram"));
    // Built after "Start Updation", from the session it ran on. The query then goes through the
    // connection opened here, not through con3, so it proves the Query Builder's own log-on.
    const utilities::QueryBuilderLogOn logOn(there);
    auto reader = logOn.open();
    QStringList read;
    db::StatementCancel cancel;
    utilities::runTypedQuery(*reader, there.user, {there.user},
                             QStringLiteral("SELECT PAR_CODE FROM %1.CUPARTYMST").arg(there.user),
                             std::chrono::seconds(20), cancel, [&](db::Query& rows) {
                                 while (rows.next())
                                     read << rows.text(0);
                             });
    EXPECT_EQ(read, QStringList{QStringLiteral("C1")});
}

// The page's restore beside the company it was taken from, on the same
// server, after one of the company's log-ons was given another password by
// hand and the company's "Start Updation" mended it: the copy's "Start
// Updation" leaves the company's Query Builder working, and both read their
// own rows. The log-ons are the server's, shared by both databases.
TEST_F(RestoreOnNewServerTest, TheBackupPagesRestoreBesideTheCompanyLeavesBothQueryBuildersWorking) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's backup";
    // A company of its own: its log-ons are changed here, the suite's are every test's.
    const QString run = QString::number(QCoreApplication::applicationPid());
    schema::CompanySetup company = test::testCompany();
    company.owner = QStringLiteral("QR") + run;
    upgrade::createCompany(db(), company, upgrade::declaredSteps());
    // A named object, so it lives until the test ends; a temporary would be gone at the end of
    // this statement.
    const test::QueryRoleDropped dropped(database, company.owner);
    // The fixture's session is turned to the new company, so the runs below work on that one.
    session.user = company.owner;
    session.vars.accUser = company.owner;
    const utilities::AdministrativeLogOn administrative = [&] { return database.administrative(); };
    // Has to come before the ALTER ROLE below, which fails on a role that does not exist.
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), administrative);
    db().execute(
        QStringLiteral("INSERT INTO %1.CUPARTYMST (PAR_CODE, PAR_NAME) VALUES ('C1', 'Kept')").arg(company.owner));
    QTemporaryDir folder;
    // Taken before the password is changed and mended, so the copy holds the company as it was
    // then and nothing the second "Start Updation" writes.
    const db::BackupFiles files =
        db::backupCompany(db(), database.account(), database.password(), folder.path(), QStringLiteral("acme"));
    database.administrative()->execute(
        QStringLiteral("ALTER ROLE %1 PASSWORD 'changed by hand'").arg(db::queryLogOnRole(company.owner, 1)));
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), administrative);

    const QString restored = QStringLiteral("acme_beside_") + run;
    // No CREATE ROLE here: roles belong to the server, and the restore uses the account that is
    // already there.
    const QStringList commands = test::pageCommands(QStringLiteral("docs/admin/backup.md"),
                                                    {QStringLiteral("CREATE DATABASE"), QStringLiteral("pg_restore")},
                                                    {{"/backups/acme.dat", files.dump},
                                                     {"dbhost", database.dataSource().host},
                                                     {"velto_app", database.account()},
                                                     {"acme_restored", restored}},
                                                    QStringLiteral("Over the database it came from"));
    ASSERT_EQ(commands.size(), 2) << "the database and the restore";
    const auto dba = database.administrative();
    // Drops the copy alone. The roles stay, because the company beside it uses the same ones.
    struct Dropped {
        db::Connection& dba;
        QString database;
        ~Dropped() {
            try {
                dba.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
            } catch (const std::exception&) {
            }
        }
    } copyDropped{*dba, restored};
    for (const QString& line : commands) {
        SCOPED_TRACE(line.toStdString());
        const process::Finished done = test::runPageCommand(line, dba.get(), database.password());
        ASSERT_TRUE(done.succeeded()) << done.standardError.toStdString();
    }
    // The same server and settings, with only the database name changed.
    db::DataSource copySource = database.dataSource();
    copySource.database = restored;
    Session copy;
    copy.con3 = db::Connection::open(copySource, database.account(), database.password());
    copy.user = company.owner;
    copy.vars.accUser = company.owner;
    copy.dbuser = database.account();
    copy.dbpwd = database.password();
    // The administrator's connection must open the copy; the `administrative` function above would
    // lead to the company's database.
    utilities::runStartUpdation(copy, upgrade::upgradeRoutines(), [&] {
        return db::Connection::open(copySource, database.administrator(), database.administratorPassword());
    });

    // Both are read only after the copy's "Start Updation", so a log-on it had changed under the
    // company would fail on the first pass.
    for (Session* reading : {&session, &copy}) {
        const utilities::QueryBuilderLogOn logOn(*reading);
        QStringList read;
        db::StatementCancel cancel;
        // The connection is a temporary that lasts until the end of this full statement, so it is
        // open for the whole query.
        utilities::runTypedQuery(*logOn.open(), reading->user, {reading->user},
                                 QStringLiteral("SELECT PAR_CODE FROM %1.CUPARTYMST").arg(reading->user),
                                 std::chrono::seconds(20), cancel, [&](db::Query& rows) {
                                     while (rows.next())
                                         read << rows.text(0);
                                 });
        EXPECT_EQ(read, QStringList{QStringLiteral("C1")}) << (reading == &copy ? "the copy" : "the company");
    }
    // Lets the copy's connection go before the database is dropped.
    copy.con3.reset();
}

}  // namespace
