/*
 * Drives the database selection window through its grid and event handlers, without showing it. A
 * test writes dblist.dbl into a temporary folder, builds the window on that folder, then checks
 * the grid, the session and the messages caught by the scripted dialogs. Tests that log on to a
 * real database also point VELTO_CREDENTIALS at a file in the same folder and have to unset it
 * again, because the environment is shared by the whole process.
 */
#include "ShellSession.h"
#include "app/DemoCompany.h"
#include "shell/DbList.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::shell;

namespace {

class DbListTest : public ::testing::Test {
protected:
    QTemporaryDir appFolder;
    test::ScriptedDialogs dialogs;
    Session session;

    // ASSERT_TRUE needs a void function, and when it fails it leaves this helper, not the test
    // that called it.
    void writeList(const QByteArray& content) {
        QFile f(appFolder.filePath(QStringLiteral("dblist.dbl")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // QTableWidget returns null for a cell that was never given an item, so an unset cell and an
    // empty one read the same here.
    QString cell(DbList& list, int row, int column) {
        auto* item = list.Grid1->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(DbListTest, ListsTheFileUnderItsHeadings) {
    writeList("First|sqlite:one|OWNER1\r\nSecond|postgres:two\r\n");
    DbList list(session, appFolder.path());
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Financial Year Selection"));
    EXPECT_EQ(list.Command1->text(), QStringLiteral("&Exit"));
    ASSERT_EQ(list.Grid1->rowCount(), 2);
    // The three fields of a line start at column 2, so field n of the file, counted from 0, is
    // found in column n + 2.
    EXPECT_EQ(list.Grid1->horizontalHeaderItem(2)->text(), QStringLiteral("Company Name"));
    EXPECT_EQ(list.Grid1->horizontalHeaderItem(3)->text(), QStringLiteral("Database"));
    EXPECT_EQ(list.Grid1->horizontalHeaderItem(4)->text(), QStringLiteral("DBUser"));
    EXPECT_EQ(cell(list, 0, 2), QStringLiteral("First"));
    EXPECT_EQ(cell(list, 1, 3), QStringLiteral("postgres:two"));
    EXPECT_EQ(cell(list, 1, 4), QString());
    EXPECT_EQ(list.attempt(), 1);
}

TEST_F(DbListTest, AnEmptyFileShowsOneEmptyRowAndAMissingOneSaysSo) {
    writeList("");
    {
        // An empty file leaves one row where an absent one leaves none, so the row count tells the
        // two apart. The block ends the first window before the file is removed.
        DbList list(session, appFolder.path());
        EXPECT_EQ(list.Grid1->rowCount(), 1);
    }
    QFile::remove(appFolder.filePath(QStringLiteral("dblist.dbl")));
    DbList list(session, appFolder.path());
    EXPECT_EQ(list.Grid1->rowCount(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("dblist.dbl was not found")));
    EXPECT_TRUE(list.Command1->isEnabled()) << "the user can always leave";
}

TEST_F(DbListTest, ChoosingARowConnectsAndOnlyTheFirstColumnStartsIt) {
    test::TestDatabase database;
    test::useCredentialsOf(database, appFolder.path());
    writeList(("Test|" + database.dataSourceText() + "|veltotest\r\n").toUtf8());
    DbList list(session, appFolder.path());
    int startUps = 0;
    // A counter stands in for the start-up, which shows that it runs once for a successful choice
    // without needing a full company database.
    list.setStartUp([&](Session&) { ++startUps; });
    list.Grid1->setCurrentCell(0, 3);
    // The handler goes by the current cell, so the same row is refused with column 3 current and
    // accepted with column 1.
    list.Grid1_Click();
    EXPECT_FALSE(session.connected()) << "column 3 current: nothing happens";
    list.Grid1->setCurrentCell(0, 1);
    list.Grid1_KeyPress(13);
    EXPECT_TRUE(session.connected());
    EXPECT_EQ(startUps, 1);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.busyDepth, 0);
    // The variable would otherwise outlive the folder it points into. The checks above are all
    // EXPECTs, so a failed one does not skip this line.
    qunsetenv("VELTO_CREDENTIALS");
}

TEST_F(DbListTest, TheApplicationAccountsRefusedEndInUnableToConnect) {
    test::TestDatabase database;
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded company has no log-on to refuse";
    // Both server users carry the real account name, so it is the passwords alone that make the
    // server refuse.
    Credentials wrong;
    ServerCredentials& server = wrong.addServer(database.dataSourceText());
    server.users.insert(QStringLiteral("USER2"), database.account());
    server.users.insert(QStringLiteral("USER3"), database.account());
    for (const char* alias : {"PUSER21", "PUSER2", "PUSER3"})
        server.passwords.insert(QString::fromLatin1(alias), QStringLiteral("not-the-password"));
    const QString path = appFolder.filePath(QStringLiteral("credentials.ini"));
    wrong.save(path);
    qputenv("VELTO_CREDENTIALS", path.toUtf8());
    writeList(("Test|" + database.dataSourceText() + "|veltotest\r\n").toUtf8());
    DbList list(session, appFolder.path());
    list.Grid1->setCurrentCell(0, 1);
    list.Grid1_Click();
    // Done before the checks, because the ASSERT below would leave the test with the variable
    // still set.
    qunsetenv("VELTO_CREDENTIALS");
    EXPECT_FALSE(session.connected());
    // The count starts at 1, as the first test shows, and stands at 3 after the two refusals the
    // message lists.
    EXPECT_EQ(list.attempt(), 3);
    ASSERT_EQ(dialogs.messages.size(), 1u) << "the refusals themselves say nothing";
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    // Then, in plain words, which accounts and keys the server refused.
    const QString text = dialogs.last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to Connect!\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1. %1 (USER2) with the password of PUSER21").arg(database.account())))
        << text.toStdString();
    // The closing colon matters: without it a second line naming PUSER21 would match as well.
    EXPECT_TRUE(text.contains(QStringLiteral("2. %1 (USER2) with the password of PUSER2:").arg(database.account())));
    EXPECT_FALSE(text.contains(QStringLiteral("USER3"))) << "the administrative account starts no session";
    EXPECT_FALSE(text.contains(QLatin1String("ORA-"))) << text.toStdString();
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    EXPECT_EQ(list.result(), QDialog::Rejected) << "the program ends";
}

TEST_F(DbListTest, AFailedChoiceIsReportedAndTheListStaysOpen) {
    writeList("Broken|sqlite:no-such-folder|X\r\n");
    DbList list(session, appFolder.path());
    list.Grid1->setCurrentCell(0, 1);
    list.Grid1_Click();
    EXPECT_FALSE(session.connected());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("The database named is not known: ")))
        << dialogs.last().text.toStdString();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    EXPECT_NE(list.result(), QDialog::Accepted);
    // The busy state has to be taken back on the failing path too, or the list would stay open but
    // look busy.
    EXPECT_EQ(dialogs.busyDepth, 0);
}

}  // namespace
