#include "ShellSession.h"
#include "platform/db/Identifier.h"
#include "upgrade/DeclaredSteps.h"
#include "upgrade/Routines.h"
#include "utilities/StartUpdation.h"

#include <QCoreApplication>

using namespace velto;

namespace {

// A site upgraded from a version whose guide gave the program's own account
// CREATEROLE, with which it granted itself one of the server's predefined
// roles: every start names them until "Start Updation", run with the
// administrative account, takes them away.
TEST(ApplicationRightsTest, AnUpgradedSitesAccountIsToldAtEveryStartUntilStartUpdationTakesItsRights) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's accounts";
    const test::TestDatabase database;
    test::ScriptedDialogs dialogs;
    // An account of its own, the suite's being every test's: it works on the
    // company through the suite's account, whose member it is, and keeps that.
    const QString run = QString::number(QCoreApplication::applicationPid());
    const QString app = QStringLiteral("upgraded_") + run, password = QStringLiteral("pw-") + run;
    const std::unique_ptr<db::Connection> admin = database.administrative();
    // CREATE ROLE takes no bound values: the password is bound to the
    // server's own quoting, and the statement takes the literal it gives.
    const QString quoted =
        admin->scalar(QStringLiteral("SELECT quote_literal(CAST(? AS TEXT))"), {password}).toString();
    admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE PASSWORD %2 IN ROLE %3")
                       .arg(db::sqlIdentifier(app), quoted, db::sqlIdentifier(database.account())));
    admin->execute(QStringLiteral("GRANT pg_read_server_files TO %1").arg(db::sqlIdentifier(app)));
    struct Dropped {
        const test::TestDatabase& database;
        QString app;
        ~Dropped() {
            try {
                database.administrative()->execute(QStringLiteral("DROP ROLE %1").arg(db::sqlIdentifier(app)));
            } catch (const std::exception&) {
            }
        }
    } dropped{database, app};
    Session session;
    session.con3 = db::Connection::open(database.dataSource(), app, password);
    session.user = test::testCompany().owner;
    session.vars.accUser = session.user;
    session.comdb = database.dataSourceText();
    session.dbuser = app;
    session.dbpwd = password;
    const auto holds = [&](const QString& right) {
        return right == QLatin1String("CREATEROLE")
                   ? admin->scalar(QStringLiteral("SELECT rolcreaterole FROM pg_roles WHERE rolname = ?"), {app})
                         .toBool()
                   : admin
                         ->scalar(QStringLiteral("SELECT pg_has_role(CAST(? AS TEXT), CAST(? AS TEXT), 'MEMBER')"),
                                  {app, right})
                         .toBool();
    };
    const QString named = QStringLiteral(
                              "The database account %1, which every workstation logs on with, holds "
                              "CREATEROLE, pg_read_server_files. That is as much as the server's own "
                              "programs and files")
                              .arg(app);

    for (int start = 1; start <= 2; ++start) {
        const QStringList warnings = shell::runStartUp(session, upgrade::declaredSteps()).warnings;
        ASSERT_EQ(warnings.size(), 1) << "start " << start;
        EXPECT_TRUE(warnings[0].startsWith(named)) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(
            QStringLiteral("pg_execute_server_program among them, which runs programs on the server")));
    }
    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), {});
    EXPECT_TRUE(dialogs.last().text.contains(named))
        << "without the administrative account: " << dialogs.last().text.toStdString();
    EXPECT_TRUE(holds(QStringLiteral("CREATEROLE")));

    utilities::runStartUpdation(session, upgrade::upgradeRoutines(), [&] { return database.administrative(); });
    EXPECT_TRUE(dialogs.last().text.contains(
        QStringLiteral("The database account %1 no longer holds CREATEROLE, pg_read_server_files, which let it run "
                       "the server's programs.")
            .arg(app)))
        << dialogs.last().text.toStdString();
    EXPECT_FALSE(holds(QStringLiteral("CREATEROLE")));
    EXPECT_FALSE(holds(QStringLiteral("pg_read_server_files")));
    EXPECT_TRUE(holds(database.account())) << "a role the site made stays";
    EXPECT_TRUE(shell::runStartUp(session, upgrade::declaredSteps()).warnings.isEmpty());

    // What the account made is the suite's again before the account goes.
    session.con3->execute(QStringLiteral("REASSIGN OWNED BY CURRENT_USER TO %1").arg(database.account()));
    session.con3.reset();
}

}  // namespace
