#include "TestDatabase.h"
#include "shell/DatabaseSelection.h"

#include <QLoggingCategory>

using namespace velto;
using namespace velto::shell;

namespace {

// The server the credentials below are for; the tests' connector stands in
// for it and logs on to the test database.
const QString kServer = QStringLiteral("postgresql://db.example.com/velto");

Credentials threeSets(const QString& account, const QString& first, const QString& second, const QString& third,
                      const QString& server = kServer) {
    Credentials c;
    ServerCredentials& sets = c.addServer(server);
    sets.users.insert(QStringLiteral("USER2"), account);
    sets.users.insert(QStringLiteral("USER3"), account + QStringLiteral("_admin"));
    sets.passwords.insert(QStringLiteral("PUSER21"), first);
    sets.passwords.insert(QStringLiteral("PUSER2"), second);
    sets.passwords.insert(QStringLiteral("PUSER3"), third);
    return c;
}

// What the program writes to its log while it lives.
class ProgramLog {
public:
    ProgramLog() : previous_(qInstallMessageHandler(&ProgramLog::keep)) { current = this; }
    ~ProgramLog() {
        qInstallMessageHandler(previous_);
        current = nullptr;
    }
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;
    const QString& text() const { return text_; }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message) {
        current->text_ += QString::fromLatin1(context.category) + QStringLiteral(": ") + message + QLatin1Char('\n');
    }
    static inline ProgramLog* current = nullptr;
    QtMessageHandler previous_;
    QString text_;
};

class DatabaseSelectionTest : public ::testing::Test {
protected:
    test::TestDatabase database;
    test::ScriptedDialogs dialogs;
    Session session;
    QStringList triedPasswords;
    QList<db::DataSource> triedSources;

    // Logs on to the test database, refusing the passwords the server would.
    DatabaseSelection::Connector refusing(QStringList refused) {
        return [this, refused](const db::DataSource& source, const QString&, const QString& password) {
            triedPasswords << password;
            triedSources << source;
            if (refused.contains(password))
                throw db::DbError(db::ora::LogonDenied, QStringLiteral("invalid username/password; logon denied"));
            return database.connect();
        };
    }
    DbListRow row(const QString& owner = QStringLiteral("veltotest"), const QString& server = kServer) {
        return {QStringLiteral("Test company"), server, owner};
    }
};

TEST_F(DatabaseSelectionTest, ARefusedSetMovesOnToTheNextWithoutAMessage) {
    DatabaseSelection selection(session, QString(), threeSets("app", "one", "two", "three"),
                                refusing({QStringLiteral("one")}));
    bool startedUp = false;
    selection.setStartUp([&](Session& s) {
        startedUp = true;
        EXPECT_TRUE(s.connected());
    });
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::Connected);
    EXPECT_TRUE(startedUp);
    EXPECT_EQ(triedPasswords, (QStringList{"one", "two"}));
    EXPECT_EQ(selection.attempt(), 2);
    EXPECT_EQ(session.dbuser, QStringLiteral("app"));
    EXPECT_EQ(session.dbpwd, QStringLiteral("two"));
    EXPECT_EQ(session.user, QStringLiteral("VELTOTEST"));
    EXPECT_EQ(session.vars.accUser, QStringLiteral("VELTOTEST"));
    EXPECT_EQ(session.comdb, kServer);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatabaseSelectionTest, BothApplicationSetsRefusedIsUnableToConnect) {
    DatabaseSelection selection(session, QString(), threeSets("app", "one", "two", "three"),
                                refusing({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::UnableToConnect);
    EXPECT_EQ(triedPasswords, (QStringList{"one", "two"}));
    EXPECT_EQ(selection.attempt(), 3);
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::UnableToConnect);
    EXPECT_EQ(triedPasswords.size(), 2) << "no set is tried twice";
    EXPECT_FALSE(session.connected());
    // What the user reads names each account and key in the order tried.
    const QString refusal = selection.refusal();
    for (const char* part : {"1. app (USER2) with the password of PUSER21",
                             "2. app (USER2) with the password of PUSER2:", "[postgresql://db.example.com/velto]"})
        EXPECT_TRUE(refusal.contains(QLatin1String(part))) << part << "\n" << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QLatin1String("USER3"))) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QLatin1String("ORA-"))) << refusal.toStdString();
    EXPECT_TRUE(session.dbpwd.isEmpty()) << "no refused password stays in the session";
}

TEST_F(DatabaseSelectionTest, OtherErrorsGoToTheCallerAndKeepTheAttempt) {
    DatabaseSelection selection(session, QString(), threeSets("app", "one", "two", "three"),
                                refusing({QStringLiteral("one")}));
    // Refused once, then an unknown data source: the error is the caller's to report.
    try {
        selection.select({QStringLiteral("x"), QStringLiteral("no-such-engine:x"), QString()});
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.is(db::ora::UnknownDataSource)) << e.what();
    }
    EXPECT_EQ(selection.attempt(), 1) << "the data source is read before the log-on";
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::Connected);
    EXPECT_EQ(selection.attempt(), 2);
    // A second choice starts where the first left off.
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::Connected);
    EXPECT_EQ(triedPasswords, (QStringList{"one", "two", "two"}));
}

TEST_F(DatabaseSelectionTest, TheOwnerFieldIsCheckedBeforeItReachesSql) {
    DatabaseSelection selection(session, QString(), threeSets("app", "one", "two", "three"), refusing({}));
    EXPECT_THROW(selection.select(row(QStringLiteral("SYSADM.X; DROP TABLE USERFILE"))), db::IdentifierError);
    EXPECT_FALSE(session.connected());
    EXPECT_TRUE(triedPasswords.isEmpty());
    EXPECT_EQ(selection.select(row(QString())), DatabaseSelection::Result::Connected);
    EXPECT_EQ(session.user, QStringLiteral("SYSADM")) << "an empty owner field means SYSADM";
}

TEST_F(DatabaseSelectionTest, TheRealServerRefusesAWrongPassword) {
    // On a server the first set's wrong password is refused and the second
    // logs on; an embedded company needs no password at all.
    const bool server = test::testEngine() == db::Engine::Postgres;
    DatabaseSelection selection(session, QString(),
                                server ? threeSets(database.account(), QStringLiteral("wrong"), database.password(),
                                                   QStringLiteral("wrong"), database.dataSourceText())
                                       : Credentials());
    EXPECT_EQ(selection.select(row(QStringLiteral("veltotest"), database.dataSourceText())),
              DatabaseSelection::Result::Connected);
    EXPECT_EQ(selection.attempt(), test::testEngine() == db::Engine::Postgres ? 2 : 1);
    EXPECT_TRUE(session.db().exists(QStringLiteral("SELECT 1 FROM VELTOTEST.USERFILE")));
}

TEST_F(DatabaseSelectionTest, PasswordsGoOnlyToTheServerTheyAreForAndOverTcpWithVerifiedTls) {
    // A list line naming another server gets no password of ours: one try
    // with what PostgreSQL's own password file gives, and a refusal ends it.
    DatabaseSelection elsewhere(session, QString(), threeSets("app", "one", "two", "three"), refusing({QString()}));
    EXPECT_EQ(
        elsewhere.select(row(QStringLiteral("veltotest"), QStringLiteral("postgresql://collector.example.net/velto"))),
        DatabaseSelection::Result::UnableToConnect);
    EXPECT_EQ(triedPasswords, QStringList{QString()});
    EXPECT_EQ(session.dbuser, QString());
    EXPECT_TRUE(elsewhere.refusal().contains(QLatin1String("No section of"))) << elsewhere.refusal().toStdString();
    ASSERT_EQ(triedSources.size(), 1);
    EXPECT_EQ(triedSources[0].sslMode, QStringLiteral("verify-full"));

    // Its own server gets its passwords, over verified TLS.
    triedPasswords.clear();
    triedSources.clear();
    DatabaseSelection own(session, QString(), threeSets("app", "one", "two", "three"), refusing({}));
    EXPECT_EQ(own.select(row()), DatabaseSelection::Result::Connected);
    EXPECT_EQ(triedPasswords, QStringList{QStringLiteral("one")});
    EXPECT_EQ(triedSources[0].sslMode, QStringLiteral("verify-full"));

    // A line may not lower the TLS the file requires: refused before any log-on.
    triedPasswords.clear();
    DatabaseSelection weaker(session, QString(), threeSets("app", "one", "two", "three"), refusing({}));
    EXPECT_THROW(weaker.select(row(QStringLiteral("veltotest"), kServer + QStringLiteral("?sslmode=disable"))),
                 db::DbError);
    EXPECT_TRUE(triedPasswords.isEmpty());
}

// Whoever holds the application's password can make its log-on fail: the
// next start, on any workstation, must not run as the account that makes
// roles, on the log-on window's path or the commands'.
TEST_F(DatabaseSelectionTest, NoSessionFallsBackToTheAdministrativeAccount) {
    const Credentials credentials = threeSets("app", "one", "two", "three");
    DatabaseSelection selection(session, QString(), credentials,
                                refusing({QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::UnableToConnect);
    EXPECT_FALSE(session.connected());
    EXPECT_THROW(shell::logOnInTurn(db::DataSource::parse(kServer, QString()), credentials,
                                    refusing({QStringLiteral("one"), QStringLiteral("two")})),
                 LogOnRefused);
    EXPECT_EQ(triedPasswords, (QStringList{"one", "two", "one", "two"})) << "PUSER3 goes to no session";
}

// What the server said of a refused log-on goes to the program's log for
// the administrator, on the log-on window's path and on the commands' (and
// company creation's); the user reads it in plain words alone, and no
// password tried reaches either, even where the refusal repeats it.
TEST_F(DatabaseSelectionTest, TheServersOwnWordsGoToTheLogAndNeitherThemNorThePasswordToTheUser) {
    const auto saying = [](const QString& password) {
        return QStringLiteral(
                   "connection to server failed: FATAL:  password authentication failed for user \"app\" "
                   "(password=%1)")
            .arg(password);
    };
    const DatabaseSelection::Connector echoing = [&](const db::DataSource&, const QString&,
                                                     const QString& password) -> std::unique_ptr<db::Connection> {
        throw db::DbError(db::ora::LogonDenied, saying(password));
    };
    const QStringList passwords{QStringLiteral("Sesame#21"), QStringLiteral("Sesame#2"), QStringLiteral("Admin#3")};
    const Credentials credentials = threeSets("app", passwords[0], passwords[1], passwords[2]);
    struct Path {
        const char* name;
        QString dataSource;
        Credentials credentials;
        DatabaseSelection::Connector connect;
        const char* serverWords;
    };
    QList<Path> paths{{"stand-in", kServer, credentials, echoing, "password authentication failed"}};
    if (test::testEngine() == db::Engine::Postgres)
        paths.append(
            {"server", database.dataSourceText(),
             threeSets(database.account(), passwords[0], passwords[1], passwords[2], database.dataSourceText()),
             &db::Connection::open, "password authentication failed"});
    for (const Path& path : paths) {
        ProgramLog log;
        DatabaseSelection selection(session, QString(), path.credentials, path.connect);
        ASSERT_EQ(selection.select(row(QStringLiteral("veltotest"), path.dataSource)),
                  DatabaseSelection::Result::UnableToConnect)
            << path.name;
        QString shown = selection.refusal();
        try {
            shell::logOnInTurn(db::DataSource::parse(path.dataSource, QString()), path.credentials, path.connect);
            ADD_FAILURE() << path.name;
        } catch (const LogOnRefused& e) {
            shown += QString::fromUtf8(e.what());
        }
        EXPECT_EQ(log.text().count(QLatin1String("velto.logon: The server of ") + path.dataSource), 4)
            << path.name << "\n"
            << log.text().toStdString();
        EXPECT_EQ(log.text().count(QLatin1String(path.serverWords)), 4) << path.name << "\n"
                                                                        << log.text().toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String("the server refused the account or its password"))) << path.name;
        for (const char* driver : {"FATAL", path.serverWords, "password="})
            EXPECT_FALSE(shown.contains(QLatin1String(driver))) << path.name << ": " << driver;
        for (const QString& password : passwords) {
            EXPECT_FALSE(log.text().contains(password)) << path.name << "\n" << log.text().toStdString();
            EXPECT_FALSE(shown.contains(password)) << path.name;
        }
    }
}

// The administrative account reads the server's catalog alone: a schema the
// application role made under the account's own name, or in public, where
// the application role may make functions and operators, is not searched.
TEST_F(DatabaseSelectionTest, TheAdministrativeLogOnResolvesNamesInTheCatalogAlone) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's accounts";
    Credentials credentials;
    ServerCredentials& server = credentials.addServer(database.dataSourceText());
    server.users.insert(QStringLiteral("USER3"), database.administrator());
    server.passwords.insert(QStringLiteral("PUSER3"), database.administratorPassword());
    const auto admin = administrativeLogOn(db::DataSource::parse(database.dataSourceText(), QString()), credentials);
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->scalar(QStringLiteral("SELECT pg_catalog.current_setting('search_path')")).toString(),
              QStringLiteral("pg_catalog,pg_temp"));
}

}  // namespace
