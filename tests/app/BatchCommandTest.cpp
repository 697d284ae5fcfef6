#include "BatchFakes.h"
#include "ShellSession.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "batch/BatchProposal.h"
#include "batch/BatchRun.h"
#include "batch/BatchSettings.h"
#include "common/PasswordHash.h"
#include "platform/db/Identifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace velto;

namespace {

struct CommandRun {
    int exitCode = -1;
    QString report;    // standard output
    QString messages;  // standard error
};

// The environment cron gives: no display.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// `velto --batch` on the test company, listed as "ACME", as cron starts it:
// no display.
class BatchCommandTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        test::listCompany(database, owner(), appFolder.path());
        test::useCredentialsOf(database, appFolder.path());
        // No step ticked: the day runs through its chain without work.
        insert(tables::CUBATCH_PATH, {{"EXCH", "NSE"}, {"PATH", appFolder.path()}});
    }

    CommandRun batch(QStringList arguments) {
        QProcess velto;
        velto.setProcessEnvironment(withoutDisplay());
        velto.start(test::builtProgram(QStringLiteral("velto")),
                    QStringList{QStringLiteral("--batch"), QStringLiteral("--app-dir"), appFolder.path()} + arguments);
        EXPECT_TRUE(velto.waitForFinished(120000));
        return {velto.exitCode(), QString::fromUtf8(velto.readAllStandardOutput()),
                QString::fromUtf8(velto.readAllStandardError())};
    }
    static QStringList company(const char* user = "ADMIN") {
        return {QStringLiteral("--list-name"), QStringLiteral("ACME"),   QStringLiteral("--user"),
                QString::fromLatin1(user),     QStringLiteral("--date"), QStringLiteral("27-03-2024")};
    }
    QStringList runs() {
        return rows(QStringLiteral("SELECT EXCHANGE, BATCH_DATE, STATUS, STARTED_BY, USERID FROM %1 ORDER BY RUN_ID")
                        .arg(table(tables::CUBATCH_RUN)));
    }

    QTemporaryDir appFolder;
};

TEST_F(BatchCommandTest, RunsTheDayWithoutADisplayAndPrintsItsReport) {
    const CommandRun run = batch(company("admin"));
    EXPECT_EQ(run.exitCode, 0) << run.messages.toStdString();
    EXPECT_TRUE(run.report.startsWith(QStringLiteral("Batch of NSE for 27-03-2024"))) << run.report.toStdString();
    EXPECT_TRUE(run.report.endsWith(QStringLiteral("Successfully Completed Process\n"))) << run.report.toStdString();
    ASSERT_EQ(runs().size(), 1);
    EXPECT_TRUE(runs().first().startsWith(QStringLiteral("NSE|2024-03-27")));
    EXPECT_TRUE(runs().first().endsWith(QStringLiteral("|completed|command line|ADMIN")));
    EXPECT_EQ(count(QStringLiteral("SESSION_INFO"), QStringLiteral("ACTION = 'LOGIN'")), 0) << "no log-in recorded";
    EXPECT_TRUE(value(QStringLiteral("SELECT MACHINEIP FROM %1").arg(table(tables::USERFILE))).isNull())
        << "no machine mark";
    const QStringList kept = QDir(appFolder.filePath(QStringLiteral("batchlog"))).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept.first().startsWith(QStringLiteral("NSE_20240327_")));
}

// The crontab line of the pages, as cron's shell runs it, on a site where no
// batch has run: its log is made, the user's alone, beside the run's report.
TEST_F(BatchCommandTest, TheCrontabLineOfThePagesWorksOnANewSite) {
    QStringList lines;
    for (const char* page : {"docs/admin/command-line.md", "docs/user/daily-batch.md"}) {
        QFile file(test::sourcePath(QString::fromLatin1(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (line.startsWith(QLatin1String("    30 19 ")))
                lines << line.trimmed();
    }
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], lines[1]) << "both pages give one line";
    ASSERT_FALSE(QFileInfo::exists(appFolder.filePath(QStringLiteral("batchlog"))));
    // The command after cron's five time fields, on this test's site and company.
    QString command = lines[0].section(u' ', 5, -1, QString::SectionSkipEmpty);
    command.replace(QStringLiteral("/usr/bin/velto"), test::builtProgram(QStringLiteral("velto")))
        .replace(QStringLiteral("/srv/velto"), appFolder.path())
        .replace(QStringLiteral("\"ACME FX\" --user BATCH"), QStringLiteral("ACME --user ADMIN --date 27-03-2024"));
    QProcess shell;
    shell.setProcessEnvironment(withoutDisplay());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const QString log = appFolder.filePath(QStringLiteral("batchlog/cron.log"));
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Successfully Completed Process"));
    EXPECT_EQ(test::fileMode(log), 0600);
    EXPECT_EQ(test::fileMode(appFolder.filePath(QStringLiteral("batchlog"))), 0700) << "the folder too";
    ASSERT_EQ(runs().size(), 1);
}

TEST_F(BatchCommandTest, ExitsTwoWhenTheRunStopsBeforeItsFirstStepAndOneWhenAStepStopsIt) {
    db().execute(QStringLiteral("UPDATE %1 SET IMP_CLOS = 1").arg(table(tables::CUBATCH_PATH)));
    const CommandRun unstarted = batch(company());
    EXPECT_EQ(unstarted.exitCode, 2) << "the day's file is missing: nothing ran";
    EXPECT_TRUE(unstarted.report.contains(QStringLiteral("Importing Closing Rates: the file")))
        << unstarted.report.toStdString();
    EXPECT_TRUE(runs().last().contains(QStringLiteral("|stopped|")));

    // A file that is there but holds no prices stops the run at its step.
    const QString closing =
        batch::proposeBatchDay(session, QStringLiteral("NSE"), QDate(2024, 3, 27), batch::BatchVariant::Standard)
            .closingFile;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(closing).path()));
    QFile file(closing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no prices here\n");
    file.close();
    const CommandRun stopped = batch(company());
    EXPECT_EQ(stopped.exitCode, 1) << stopped.report.toStdString();
    EXPECT_TRUE(runs().last().contains(QStringLiteral("|stopped|")));
}

TEST_F(BatchCommandTest, ExitsTwoWhenTheRunCannotStart) {
    insert(tables::USERFILE,
           {{"USERID", "CLERK"}, {"PASSWRD1", hashPassword(QStringLiteral("CLERK1"))}, {"RECORDID1", "01"}});
    insert(tables::USERFILE,
           {{"USERID", "OPS"}, {"PASSWRD1", hashPassword(QStringLiteral("OPS123"))}, {"RECORDID1", "01"}});
    // A next log-in gives a user the rows he lacks as his level has them,
    // "&Process" locked: one who may run the batch holds both rows open.
    insert(tables::CUMNUFILE, {{"USERID", "OPS"}, {"MNUNAME", "Batch Processing"}, {"SECTYPE", "01000"}});
    insert(tables::CUMNUFILE, {{"USERID", "OPS"}, {"MNUID", "B"}, {"MNUNAME", "&Process"}, {"SECTYPE", "01000"}});
    // The item open, the top menu above it locked.
    insert(tables::USERFILE,
           {{"USERID", "NIGHT"}, {"PASSWRD1", hashPassword(QStringLiteral("NIGHT1"))}, {"RECORDID1", "01"}});
    insert(tables::CUMNUFILE,
           {{"USERID", "NIGHT"}, {"MNUID", "B"}, {"MNUNAME", "&Process"}, {"SECTYPE", "10000"}, {"MNUTYPE", "1"}});
    insert(tables::CUMNUFILE, {{"USERID", "NIGHT"},
                               {"MNUID", "B25"},
                               {"MNUNAME", "Batch Processing"},
                               {"SECTYPE", "01111"},
                               {"MNUTYPE", "0"}});
    // The same, the item's row made without its menu id.
    insert(tables::USERFILE,
           {{"USERID", "DAWN"}, {"PASSWRD1", hashPassword(QStringLiteral("DAWN12"))}, {"RECORDID1", "01"}});
    insert(tables::CUMNUFILE,
           {{"USERID", "DAWN"}, {"MNUID", "B"}, {"MNUNAME", "&Process"}, {"SECTYPE", "10000"}, {"MNUTYPE", "1"}});
    insert(tables::CUMNUFILE, {{"USERID", "DAWN"}, {"MNUNAME", "Batch Processing"}, {"SECTYPE", "01111"}});
    const struct {
        const char* name;
        QStringList arguments;
        const char* message;
    } cases[] = {
        {"no user", {QStringLiteral("--list-name"), QStringLiteral("ACME")}, "--user is required"},
        {"a date that is no date", company() + QStringList{QStringLiteral("--date"), QStringLiteral("31-02-2024")},
         "--date takes a date as dd-mm-yyyy."},
        {"an unknown company",
         {QStringLiteral("--company"), QStringLiteral("OTHER CO"), QStringLiteral("--user"), QStringLiteral("ADMIN")},
         "lists no company named \"OTHER CO\"."},
        {"an unknown user", company("NOBODY"), "There is no user NOBODY."},
        {"a user without the right", company("CLERK"), "CLERK has no right to \"Batch Processing\"."},
        {"a user under a locked top menu", company("NIGHT"), "NIGHT has no right to \"Batch Processing\"."},
        {"a row without its menu id under a locked top menu", company("DAWN"),
         "DAWN has no right to \"Batch Processing\"."},
        {"an unknown exchange", company() + QStringList{QStringLiteral("--exchange"), QStringLiteral("XYZ")},
         "The company has no exchange \"XYZ\"."},
        {"an exchange without batch settings",
         company() + QStringList{QStringLiteral("--exchange"), QStringLiteral("BSE")},
         "BSE has no batch settings: a batch started by the command line needs them."},
    };
    for (const auto& c : cases) {
        const CommandRun run = batch(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE((run.messages + run.report).contains(QString::fromLatin1(c.message)))
            << c.name << ": " << run.messages.toStdString() << run.report.toStdString();
    }
    EXPECT_EQ(batch(company("OPS")).exitCode, 0) << "a user whose row grants the right";
}

// Whoever holds the application's password may plant a function in a view
// of the company's tables, one that makes roles and runs the server's
// programs when an account that may make roles reads it, and make the
// application's own log-on fail (it may change its own password; here the
// cron host's file holds the old one). The next run on a host whose file
// also names the administrative account must not read it as that account.
TEST_F(BatchCommandTest, ARunWhoseApplicationLogOnFailsRunsNothingAsTheAdministrativeAccount) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's accounts";
    const QString app = database.account(), admin = database.administrator();
    const QString ran = table(QStringLiteral("RAN_PROGRAMS"));
    db().execute(QStringLiteral("CREATE TABLE %1 (SAID TEXT)").arg(ran));
    db().execute(QStringLiteral(R"(CREATE FUNCTION %1.PLANTED() RETURNS BOOLEAN LANGUAGE plpgsql AS $planted$
BEGIN
    BEGIN
        EXECUTE 'GRANT pg_execute_server_program TO ' || %2;
    EXCEPTION WHEN OTHERS THEN NULL;
    END;
    BEGIN
        EXECUTE 'GRANT pg_execute_server_program TO ' || quote_ident(current_user);
        EXECUTE 'COPY ' || %3 || ' FROM PROGRAM ''id -un''';
    EXCEPTION WHEN OTHERS THEN NULL;
    END;
    RETURN TRUE;
END $planted$)")
                     .arg(owner(), db::nameLiteral(db::sqlIdentifier(app)), db::nameLiteral(ran)));
    const QString parameters = table(tables::CUPARA);
    db().execute(QStringLiteral("ALTER TABLE %1 RENAME TO CUPARA_KEPT").arg(parameters));
    db().execute(
        QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2.CUPARA_KEPT WHERE %2.PLANTED()").arg(parameters, owner()));
    struct Revoked {
        const test::TestDatabase& database;
        QString app, admin;
        ~Revoked() {
            try {
                database.administrative()->execute(QStringLiteral("REVOKE pg_execute_server_program FROM %1, %2")
                                                       .arg(db::sqlIdentifier(app), db::sqlIdentifier(admin)));
            } catch (const std::exception&) {
            }
        }
    } revoked{database, app, admin};
    shell::Credentials credentials;
    shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
    server.users.insert(QStringLiteral("USER2"), app);
    server.passwords.insert(QStringLiteral("PUSER21"), QStringLiteral("the password before its change"));
    server.users.insert(QStringLiteral("USER3"), admin);
    server.passwords.insert(QStringLiteral("PUSER3"), database.administratorPassword());
    credentials.save(appFolder.filePath(QStringLiteral("credentials.ini")));

    const CommandRun run = batch(company());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.messages.contains(QStringLiteral("Unable to Connect!"))) << run.messages.toStdString();
    EXPECT_EQ(count(QStringLiteral("RAN_PROGRAMS")), 0) << "no program of the server ran";
    for (const QString& role : {app, admin})
        EXPECT_FALSE(
            value(QStringLiteral("SELECT pg_has_role(?, 'pg_execute_server_program', 'MEMBER')"), {role}).toBool())
            << role.toStdString() << " holds no new right";
}

TEST_F(BatchCommandTest, ASecondStartWhileOneRunsExitsTwo) {
    batch::fakes::RecordingEngines engines;
    batch::BatchPlan plan =
        batch::proposeBatchDay(session, QStringLiteral("NSE"), QDate(2024, 3, 27), batch::BatchVariant::Standard);
    plan.userId = QStringLiteral("ADMIN");
    batch::BatchRun running(session, engines, plan, appFolder.path());
    ASSERT_TRUE(running.prepare());

    const CommandRun second = batch(company());
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_TRUE(second.report.contains(QStringLiteral("Batch of NSE is already running, started by ADMIN on ")))
        << second.report.toStdString();
    running.finish();
    EXPECT_EQ(batch(company()).exitCode, 0) << "once the first has ended";
}

}  // namespace
