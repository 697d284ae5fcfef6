#include "PageCommands.h"
#include "TestDatabase.h"
#include "platform/db/Backup.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/StatementLimit.h"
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
        QUrl url(maintenance.text);
        url.setPath(QLatin1Char('/') + name);
        return db::DataSource::parse(url.toString(), QString());
    }
};

// `others`, then the query builder's roles of `owner`.
QStringList queryRoles(const QString& owner, QStringList others) {
    others << db::queryRole(owner);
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
    insert("CUPARTYMST", {{"PAR_CODE", "C1"}, {"PAR_NAME", "D'Souza, Ram"}});
    QTemporaryDir folder;
    const db::BackupFiles files =
        db::backupCompany(db(), database.account(), database.password(), folder.path(), QStringLiteral("acme"));

    const NewServer server = NewServer::fromEnvironment();
    // The server outlives one run of the suite: names of this run's own.
    const QString run = QString::number(QCoreApplication::applicationPid());
    const QString app = QStringLiteral("app_") + run, admin = QStringLiteral("adm_") + run;
    const QString restored = QStringLiteral("acme_") + run;
    const QString appPassword = QStringLiteral("app-") + run, adminPassword = QStringLiteral("adm-") + run;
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
    ASSERT_GE(commands.size(), 4) << "the accounts, the database and the restore";
    auto dba = db::Connection::open(server.maintenance, server.administrator, server.password);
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
    for (const QString& line : commands) {
        SCOPED_TRACE(line.toStdString());
        const process::Finished done = test::runPageCommand(line, dba.get(), appPassword);
        ASSERT_TRUE(done.succeeded()) << done.standardError.toStdString();
        EXPECT_FALSE(done.standardError.contains("errors ignored")) << done.standardError.toStdString();
    }

    // "Start Updation" on the administrator's workstation, as the program
    // logs on there: the application account, the administrative one beside it.
    Session there;
    there.con3 = db::Connection::open(server.database(restored), app, appPassword);
    there.user = test::testCompany().owner;
    there.vars.accUser = there.user;
    there.dbuser = app;
    there.dbpwd = appPassword;
    dialogs.messages.clear();
    utilities::runStartUpdation(there, upgrade::upgradeRoutines(),
                                [&] { return db::Connection::open(server.database(restored), admin, adminPassword); });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Updations Completed Successfully")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(
        there.con3->scalar(QStringLiteral("SELECT PAR_NAME FROM %1.CUPARTYMST WHERE PAR_CODE = 'C1'").arg(there.user))
            .toString(),
        QStringLiteral("D'Souza, Ram"));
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

}  // namespace
