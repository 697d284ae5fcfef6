#include "TestDatabase.h"
#include "TestPaths.h"
#include "app/NewCompany.h"
#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "platform/db/ReadOnly.h"
#include "schema/CoreTables.h"
#include "schema/Tables.h"
#include "shell/Credentials.h"
#include "shell/DbListFile.h"
#include "upgrade/CompanyDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace velto;

namespace {

const QString kOwner = QStringLiteral("ACME");
const QString kPassword = QStringLiteral("Secret12");

// A company made beside the suite's test company: an embedded folder of the
// application folder, or another owner in the test's PostgreSQL database,
// reached with the credentials file's section for it.
class NewCompanyTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        shell::Credentials credentials;
        if (test::testEngine() == db::Engine::Postgres) {
            shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
            server.users.insert(QStringLiteral("USER2"), database.account());
            server.passwords.insert(QStringLiteral("PUSER21"), database.password());
        }
        credentials.save(credentialsPath());
        qputenv("VELTO_CREDENTIALS", credentialsPath().toUtf8());
    }
    void TearDown() override { qunsetenv("VELTO_CREDENTIALS"); }

    QString credentialsPath() const { return keys.filePath(QStringLiteral("credentials.ini")); }
    QString listPath() const { return app.filePath(QStringLiteral("dblist.dbl")); }
    // Each company of a test its own place: its folder, or its owner.
    QString dataSource(int n = 0) const {
        return test::testEngine() == db::Engine::Sqlite ? QStringLiteral("sqlite:acme%1").arg(n)
                                                        : database.dataSourceText();
    }
    QString owner(int n = 0) const { return kOwner + QString::number(n); }

    app::NewCompany company(int n = 0) const {
        app::NewCompany c;
        c.listName = QStringLiteral("Acme Forex %1").arg(n);
        c.dataSource = dataSource(n);
        c.setup = test::testCompany();
        c.setup.owner = owner(n);
        c.setup.companyName = QStringLiteral("ACME FOREX LTD");
        c.setup.adminUserId = QStringLiteral("BOSS");
        c.setup.adminPassword = kPassword;
        return c;
    }

    std::unique_ptr<db::Connection> connectTo(int n) const {
        const db::DataSource source = db::DataSource::parse(dataSource(n), app.path());
        auto c = db::Connection::open(source, database.account(), database.password());
        c->dialect().ownerExists(*c, owner(n));
        return c;
    }
    bool anythingMade(int n = 0) const {
        if (test::testEngine() == db::Engine::Sqlite)
            return QDir(app.filePath(QStringLiteral("acme%1").arg(n))).exists();
        auto c = connectTo(n);
        return c->dialect().ownerExists(*c, owner(n));
    }
    // The company is whole: its parameter rows, its administrator with the
    // password given, no mark of a creation under way, and one line in the list.
    void expectComplete(int n) const {
        auto c = connectTo(n);
        const QString o = owner(n);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(o, "CUPARA"))).toInt(), 4);
        EXPECT_TRUE(verifyPassword(
            kPassword,
            c->scalar(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = 'BOSS'").arg(db::qualified(o, "USERFILE")))
                .toString()));
        EXPECT_FALSE(c->dialect().tableExists(*c, o, tables::COMPANY_CREATION.text()));
        int lines = 0;
        for (const shell::DbListRow& row : shell::readDbList(listPath()))
            lines += shell::schemaOwnerOf(row) == o;
        EXPECT_EQ(lines, 1) << "listed once";
    }

    QTemporaryDir app, keys;
};

// The creation logs on as the program does, the credential sets in turn; a
// server that refuses them all is told of in plain words: which account of
// which key with the password of which key, and no server code.
TEST_F(NewCompanyTest, TheCredentialSetsAreTriedInTurnAndARefusalNamesThem) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded company logs on to no server";
    const auto writeSets = [&](const QString& first, const QString& second) {
        shell::Credentials credentials;
        shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
        server.users.insert(QStringLiteral("USER2"), database.account());
        server.passwords.insert(QStringLiteral("PUSER21"), first);
        server.passwords.insert(QStringLiteral("PUSER2"), second);
        credentials.save(credentialsPath());
    };
    writeSets(QStringLiteral("wrong"), database.password());
    app::createListedCompany(app.path(), company(1));
    expectComplete(1);

    writeSets(QStringLiteral("wrong"), QStringLiteral("wrong too"));
    try {
        app::createListedCompany(app.path(), company(2));
        FAIL() << "the server took a wrong password";
    } catch (const shell::LogOnRefused& e) {
        const QString text = QString::fromUtf8(e.what());
        for (const QString& part :
             {QStringLiteral("1. %1 (USER2) with the password of PUSER21").arg(database.account()),
              QStringLiteral("2. %1 (USER2) with the password of PUSER2:").arg(database.account()),
              QStringLiteral("[%1]").arg(database.dataSourceText()),
              QStringLiteral("the server refused the account or its password")})
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        // Not the client library's own lines.
        for (const char* driver : {"ORA-", "FATAL", "fe_sendauth", "password authentication failed"})
            EXPECT_FALSE(text.contains(QLatin1String(driver))) << text.toStdString();
    }
    EXPECT_FALSE(anythingMade(2));
}

TEST_F(NewCompanyTest, EveryValueIsCheckedBeforeAnythingIsMade) {
    const struct {
        void (*spoil)(app::NewCompany&);
        const char* saying;
    } cases[] = {
        {[](app::NewCompany& c) { c.setup.adminUserId = QStringLiteral("ADMINISTRATOR"); }, "at most 10"},
        {[](app::NewCompany& c) { c.setup.adminPassword = QStringLiteral("abcdef"); }, "one capital letter"},
        {[](app::NewCompany& c) { c.setup.adminPassword = QStringLiteral("Secret123"); }, "5 to 8 characters"},
        {[](app::NewCompany& c) { c.setup.companyName = QString(101, QLatin1Char('X')); }, "company name"},
        {[](app::NewCompany& c) { c.setup.address[0] = QString(101, QLatin1Char('X')); }, "Address line 1"},
        {[](app::NewCompany& c) { c.setup.adminName = QString(51, QLatin1Char('X')); }, "administrator's name"},
        {[](app::NewCompany& c) { c.listName = QStringLiteral("Acme|sqlite:elsewhere"); }, "\"|\""},
        {[](app::NewCompany& c) { c.listName = QStringLiteral("Acme\nEvil|sqlite:x|X"); }, "line end"},
        {[](app::NewCompany& c) { c.setup.owner = QStringLiteral("MAIN"); }, "keeps for itself"},
        {[](app::NewCompany& c) { c.setup.owner = QString(31, QLatin1Char('A')); }, "30"},
    };
    for (const auto& k : cases) {
        app::NewCompany c = company();
        k.spoil(c);
        try {
            app::createListedCompany(app.path(), c);
            ADD_FAILURE() << k.saying;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(k.saying))) << e.what();
        }
        EXPECT_FALSE(anythingMade()) << k.saying;
        EXPECT_FALSE(QFile::exists(listPath())) << k.saying;
    }

    // A list that cannot be written: nothing is made either.
    ASSERT_TRUE(QDir(app.path()).mkdir(QStringLiteral("dblist.dbl")));
    try {
        app::createListedCompany(app.path(), company());
        ADD_FAILURE() << "made with a list that cannot be written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("cannot be written"))) << e.what();
    }
    EXPECT_FALSE(anythingMade());
}

TEST_F(NewCompanyTest, ACreationStoppedPartWayIsFinishedByTheNext) {
    {
        // What a creation stopped after its first tables leaves behind.
        QDir().mkpath(app.filePath(QStringLiteral("acme0")));
        auto c = connectTo(0);
        c->dialect().createOwner(*c, owner());
        c->dialect().createTable(*c, owner(), tables::COMPANY_CREATION.text(),
                                 db::parseColumnList(QStringLiteral("(STARTED DATE)")));
        c->dialect().createTable(*c, owner(), tables::CUPARA.text(),
                                 db::parseColumnList(QString::fromLatin1(schema::coreTables()[0].columns)));
    }
    const QString done = app::createListedCompany(app.path(), company());
    EXPECT_TRUE(done.contains(QLatin1String("finished"))) << done.toStdString();
    expectComplete(0);
}

TEST_F(NewCompanyTest, AMadeButUnlistedCompanyIsListedOnceAndNeverMadeTwice) {
    EXPECT_TRUE(app::createListedCompany(app.path(), company()).contains(QLatin1String("created")));
    QFile::remove(listPath());  // as if the program stopped before it wrote the list
    const QString listed = app::createListedCompany(app.path(), company());
    EXPECT_TRUE(listed.contains(QLatin1String("listed now"))) << listed.toStdString();
    EXPECT_THROW(app::createListedCompany(app.path(), company()), upgrade::CompanyExists);
    expectComplete(0);
}

// `velto --create-company` of company `n`, killed after `killAfter`
// milliseconds (never when negative). Its exit code, or -1 when killed.
struct CreationRun {
    int exitCode = -1;
    QString said;
    qint64 milliseconds = 0;
};

CreationRun createByCommand(const app::NewCompany& c, const QString& appFolder, qint64 killAfter) {
    QProcess velto;
    velto.start(
        test::builtProgram(QStringLiteral("velto")),
        {QStringLiteral("--create-company"), QStringLiteral("--app-dir"), appFolder, QStringLiteral("--data-source"),
         c.dataSource, QStringLiteral("--owner"), c.setup.owner, QStringLiteral("--company"), c.setup.companyName,
         QStringLiteral("--admin"), c.setup.adminUserId, QStringLiteral("--list-name"), c.listName});
    QElapsedTimer clock;
    clock.start();
    velto.write((kPassword + QLatin1Char('\n')).toUtf8());
    velto.closeWriteChannel();
    if (killAfter >= 0 && !velto.waitForFinished(int(killAfter)))
        velto.kill();
    velto.waitForFinished(120000);
    return {velto.exitStatus() == QProcess::NormalExit ? velto.exitCode() : -1,
            QString::fromUtf8(velto.readAllStandardError()).trimmed(), clock.elapsed()};
}

TEST_F(NewCompanyTest, KilledAnywhereTheCommandEndsTheCompanyOnItsNextRun) {
    // How long a whole creation takes here, then kills at points across it.
    const CreationRun whole = createByCommand(company(0), app.path(), -1);
    ASSERT_EQ(whole.exitCode, 0) << whole.said.toStdString();
    expectComplete(0);
    int n = 1, finished = 0;
    for (const double part : {0.15, 0.5, 0.85}) {
        const CreationRun killed = createByCommand(company(n), app.path(), qint64(part * whole.milliseconds));
        const CreationRun again = createByCommand(company(n), app.path(), -1);
        // A run that ended before the kill leaves a company the next run
        // refuses to make twice; so does one killed after its last commit,
        // on its way out (slow under the sanitizers' exit checks). Either
        // way the company must be whole afterwards.
        const bool refusedAsWhole =
            again.exitCode == 1 && again.said.contains(QLatin1String("already holds a company"));
        if (killed.exitCode == 0)
            EXPECT_TRUE(refusedAsWhole) << "killed at " << part << ": " << again.said.toStdString();
        else
            EXPECT_TRUE(again.exitCode == 0 || refusedAsWhole)
                << "killed at " << part << ": " << again.said.toStdString();
        finished += again.said.contains(QLatin1String("finished"));
        expectComplete(n++);
    }
    EXPECT_GE(finished, 1) << "no kill fell inside a creation";
}

// On a server the program's account makes no role: the creation has the
// administrative account of the credentials file make the company's Query
// Builder log-on, and says so where the file names none.
TEST_F(NewCompanyTest, OnAServerTheAdministrativeAccountMakesTheQueryBuildersLogOn) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's roles";
    // Roles are the server's, shared by every test database: an owner of its own.
    app::NewCompany made = company();
    made.setup.owner = QStringLiteral("ACMEQ%1").arg(QCoreApplication::applicationPid());
    const QString role = db::queryRole(made.setup.owner);
    const test::QueryRoleDropped dropped(database, made.setup.owner);
    shell::Credentials credentials;
    shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
    server.users.insert(QStringLiteral("USER2"), database.account());
    server.passwords.insert(QStringLiteral("PUSER21"), database.password());
    server.users.insert(QStringLiteral("USER3"), database.administrator());
    server.passwords.insert(QStringLiteral("PUSER3"), database.administratorPassword());
    credentials.save(credentialsPath());

    const QString done = app::createListedCompany(app.path(), made);
    EXPECT_TRUE(
        done.contains(QStringLiteral("The Query Builder's database log-ons %1_1 to %1_16 were made.").arg(role)))
        << done.toStdString();
    auto c = connectTo(0);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT tableowner FROM pg_tables WHERE schemaname = ? AND tablename = "
                                       "'cupara'"),
                        {made.setup.owner.toLower()})
                  .toString(),
              database.account())
        << "the company is the program's account's";
    Session administrator;
    administrator.con3 = std::move(c);
    administrator.user = made.setup.owner;
    administrator.dbuser = database.account();
    administrator.dbpwd = database.password();
    const utilities::QueryBuilderLogOn logOn(administrator);
    EXPECT_EQ(logOn.open()->scalar(QStringLiteral("SELECT session_user")).toString(),
              db::queryLogOnRole(made.setup.owner, 1));
}

}  // namespace
