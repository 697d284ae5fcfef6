#include "TestDatabase.h"
#include "shell/DatabaseSelection.h"

using namespace velto;
using namespace velto::shell;

namespace {

Credentials threeSets(const QString& account, const QString& first, const QString& second, const QString& third) {
    Credentials c;
    c.setUser(QStringLiteral("USER2"), account);
    c.setUser(QStringLiteral("USER3"), account);
    c.setPassword(QStringLiteral("PUSER21"), first);
    c.setPassword(QStringLiteral("PUSER2"), second);
    c.setPassword(QStringLiteral("PUSER3"), third);
    return c;
}

class DatabaseSelectionTest : public ::testing::Test {
protected:
    test::TestDatabase database;
    test::ScriptedDialogs dialogs;
    Session session;
    QStringList triedPasswords;

    // Logs on to the test database, refusing the passwords the server would.
    DatabaseSelection::Connector refusing(QStringList refused) {
        return [this, refused](const db::DataSource& source, const QString&, const QString& password) {
            triedPasswords << password;
            if (refused.contains(password))
                throw db::DbError(db::ora::LogonDenied, QStringLiteral("invalid username/password; logon denied"));
            return db::Connection::open(source, database.account(), database.password());
        };
    }
    DbListRow row(const QString& owner = QStringLiteral("veltotest")) {
        return {QStringLiteral("Test company"), database.dataSourceText(), owner};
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
    EXPECT_EQ(session.comdb, database.dataSourceText());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatabaseSelectionTest, AllThreeRefusedIsUnableToConnect) {
    DatabaseSelection selection(session, QString(), threeSets("app", "one", "two", "three"),
                                refusing({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::UnableToConnect);
    EXPECT_EQ(triedPasswords, (QStringList{"one", "two", "three"}));
    EXPECT_EQ(selection.attempt(), 4);
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::UnableToConnect);
    EXPECT_EQ(triedPasswords.size(), 3) << "no set is tried twice";
    EXPECT_FALSE(session.connected());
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
    DatabaseSelection selection(session, QString(),
                                threeSets(database.account(), QStringLiteral("wrong"), database.password(),
                                          QStringLiteral("wrong")));
    EXPECT_EQ(selection.select(row()), DatabaseSelection::Result::Connected);
    EXPECT_EQ(selection.attempt(), test::testEngine() == db::Engine::Postgres ? 2 : 1);
    EXPECT_TRUE(session.db().exists(QStringLiteral("SELECT 1 FROM VELTOTEST.USERFILE")));
}

}  // namespace
