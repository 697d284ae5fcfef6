#include "GridCells.h"
#include "Modal.h"
#include "SiblingOwners.h"
#include "UtilityFixture.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/StatementLimit.h"
#include "platform/grids/Grid.h"
#include "platform/grids/GridPrint.h"
#include "utilities/QueryBuilder.h"
#include "utilities/screens/querybld.h"
#include "utilities/screens/queryhelp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class QueryBuilderTest : public test::UtilityFixture {
protected:
    QString o(const char* text) const { return QString::fromLatin1(text).replace(QStringLiteral("O."), owner() + '.'); }
    // What the database holds that a statement might change: the clients,
    // and the general sequence (each look draws from it once).
    QString clients() {
        return rows(QStringLiteral("SELECT PAR_CODE FROM %1 ORDER BY PAR_CODE").arg(table("CUPARTYMST"))).join(' ');
    }
    qint64 draw() { return db().nextVal(owner(), QStringLiteral("SYSDBSEQUENCE")); }
    static void type(QWidget* box, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // Another workstation's session of the company.
    Session workstation() const {
        Session s;
        s.con3 = database.connect();
        s.user = owner();
        s.vars.accUser = owner();
        s.dbuser = database.account();
        s.dbpwd = database.password();
        return s;
    }
    // A text a typed statement names, as a literal the server itself quotes:
    // the builder takes the statement as typed, with no bound values.
    QString literal(const QString& value) {
        return db().scalar(QStringLiteral("SELECT quote_literal(CAST(? AS TEXT))"), {value}).toString();
    }
    qint64 saved(const QString& name) { return count("QUERYTABLE", QStringLiteral("NAME = ?"), {name}); }
    // Run in the window, the statement is refused with one message and
    // leaves the grid empty.
    void expectNothingRead(utilities::querybld& window, const QString& statement) {
        window.Grid1->setRows(1);
        dialogs.messages.clear();
        window.Text1->setPlainText(statement);
        window.m_run();
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(window.Grid1->rows(), 1) << "nothing read";
    }
};

TEST_F(QueryBuilderTest, OnlyOneReadingStatementRunsAndNothingChanges) {
    utilities::querybld window(session);
    const QString clientsBefore = clients();
    const qint64 drawn = draw();
    struct Case {
        const char* statement;
        const char* said;  // nullptr: it runs
        bool emptied;
        QStringList shown;  // the first column of the result, when it runs
    };
    const QStringList both{QStringLiteral("C1"), QStringLiteral("C2")};
    // The older builder's answer, and what it wants.
    const char* const kMissingOwner =
        "Missing Expression!\nName every table with the company's owner, as O.CUPARTYMST; the SYS and SYSTEM "
        "tables are not read.";
    const Case cases[] = {
        {"SELECT PAR_CODE FROM O.CUPARTYMST ORDER BY PAR_CODE", nullptr, false, both},
        {"select PAR_CODE from O.CUPARTYMST order by PAR_CODE;  ", nullptr, false, both},
        {"SELECT PAR_CODE FROM O.CUPARTYMST WHERE PAR_NAME = 'a;b' OR PAR_CODE = 'C2' -- ; not a second one",
         nullptr,
         false,
         {QStringLiteral("C2")}},
        {" SELECT PAR_CODE FROM O.CUPARTYMST", "Only Queris Are Allowed", true, {}},
        {"Select PAR_CODE FROM O.CUPARTYMST", "Only Queris Are Allowed", true, {}},
        {"SELECT PAR_CODE FROM CUPARTYMST", kMissingOwner, false, {}},
        {"SELECT PAR_CODE FROM O.CUPARTYMST, SYS.DUAL", kMissingOwner, false, {}},
        {"SELECT * FROM O.USERFILE", "The Query Builder does not read the users table or the log tables!", true, {}},
        {"SELECT PAR_CODE AS CODE_LOG FROM O.CUPARTYMST",
         "The Query Builder does not read the users table or the log tables!",
         true,
         {}},
        {"select PAR_CODE from O.CUPARTYMST ; delete from O.CUPARTYMST", "Only Queris Are Allowed", false, {}},
        {"SELECT /* ; */ PAR_CODE FROM O.CUPARTYMST;\nDELETE FROM O.CUPARTYMST", "Only Queris Are Allowed", false, {}},
        // Quotes the server reads otherwise than plain ones cannot hide a second statement.
        {"SELECT E'\\'' FROM O.CUPARTYMST; DELETE FROM O.CUPARTYMST --'", "Only Queris Are Allowed", false, {}},
        {"SELECT $$'$$ FROM O.CUPARTYMST; DELETE FROM O.CUPARTYMST --'", "Only Queris Are Allowed", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        window.Grid1->setRows(1);
        dialogs.messages.clear();
        window.Text1->setPlainText(o(c.statement));
        window.m_run();
        if (c.said) {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.last().text, o(c.said));
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
            EXPECT_EQ(window.Text1->toPlainText().isEmpty(), c.emptied);
            EXPECT_EQ(window.Grid1->rows(), 1);
        } else {
            EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(' ').toStdString();
            EXPECT_EQ(test::gridColumn(window.Grid1, 1), c.shown);
            EXPECT_EQ(window.Text1->toPlainText(), o(c.statement));
        }
    }
    EXPECT_EQ(clients(), clientsBefore);
    EXPECT_EQ(draw(), drawn + 1);
}

TEST_F(QueryBuilderTest, AStatementThatWouldWriteIsRefusedByTheDatabase) {
    utilities::querybld window(session);
    const QString clientsBefore = clients();
    const qint64 drawn = draw();
    window.Text1->setPlainText(o("SELECT PAR_CODE FROM O.CUPARTYMST ORDER BY PAR_CODE"));
    window.m_run();
    const char* writes[] = {
        "SELECT PAR_CODE FROM O.CUPARTYMST FOR UPDATE",
        "SELECT nextval('O.SYSDBSEQUENCE') FROM O.CUPARTYMST",
        "SELECT setval('O.SYSDBSEQUENCE', 1) FROM O.CUPARTYMST",
    };
    for (const char* statement : writes) {
        SCOPED_TRACE(statement);
        dialogs.messages.clear();
        window.Text1->setPlainText(o(statement));
        window.m_run();
        // The database's own message; the text and the last result stay.
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(window.Text1->toPlainText(), o(statement));
        EXPECT_EQ(test::gridColumn(window.Grid1, 1), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
    }
    EXPECT_EQ(clients(), clientsBefore);
    EXPECT_EQ(draw(), drawn + 1);
}

TEST_F(QueryBuilderTest, AResultShowsAtMostItsFirst100000Rows) {
    utilities::querybld window(session);
    window.Text1->setPlainText(
        o("SELECT A.PAR_CODE FROM O.CUPARTYMST A, O.CUPARTYMST B, O.CUPARTYMST C, "
          "O.CUPARTYMST D, O.CUPARTYMST E"));
    // Ten clients crossed five times are 100,000 rows, all shown; eleven
    // are 161,051, of which as many are shown and the user told.
    for (int i = 3; i <= 10; ++i)
        insert("CUPARTYMST", {{"PAR_CODE", QStringLiteral("C%1").arg(i)}});
    window.m_run();
    EXPECT_EQ(window.Grid1->rows(), 100001);
    EXPECT_TRUE(dialogs.messages.empty());
    insert("CUPARTYMST", {{"PAR_CODE", QStringLiteral("C11")}});
    window.m_run();
    EXPECT_EQ(window.Grid1->rows(), 100001);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Only the first 100000 rows are shown.")});
}

// Fewer rows of long values are cut at the text a result may hold: the
// two clients crossed five times are 32 rows of a million letters, 64 MB
// as held, all read; crossed six times, 64 rows, of which as many are
// shown as the limit holds, and the user told.
TEST_F(QueryBuilderTest, AResultHoldsAtMostItsByteLimitOfText) {
    const char* million =
        db().engine() == db::Engine::Postgres ? "repeat('x', 1000000)" : "printf('%.*c', 1000000, 'x')";
    const auto crossed = [&](int times) {
        QStringList tables;
        for (int i = 1; i <= times; ++i)
            tables << o("O.CUPARTYMST T") + QString::number(i);
        return QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(million), tables.join(QStringLiteral(", ")));
    };
    const qint64 rowBytes = 1000000 * qint64(sizeof(QChar));
    ASSERT_LE(32 * rowBytes, utilities::kQueryByteLimit);
    {
        const utilities::QueryBuilderLogOn logOn(session);
        db::StatementCancel cancel;
        const ResultRows all =
            utilities::readTypedQuery(*logOn.open(), owner(), {owner()}, crossed(5), std::chrono::seconds(20), cancel);
        EXPECT_EQ(all.rows.size(), 32);
        EXPECT_FALSE(all.more || all.pastBytes);
    }
    utilities::querybld window(session);
    window.Text1->setPlainText(crossed(6));
    window.m_run();
    const int held = int(utilities::kQueryByteLimit / rowBytes);
    EXPECT_EQ(window.Grid1->rows(), held + 1);
    EXPECT_EQ(dialogs.texts(),
              QStringList{
                  QStringLiteral("Only the first %1 rows are shown: a result holds at most 64 MB of text.").arg(held)});
}

TEST_F(QueryBuilderTest, SaveNewAndOpenKeepOneRowPerName) {
    const QString name = QStringLiteral("CLIENT'S LIST");
    {
        utilities::querybld window(session);
        EXPECT_FALSE(window.mSave->isEnabled());
        type(window.Text1, QStringLiteral("select par_code"));
        // Typed letters go in upper case.
        EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("SELECT PAR_CODE"));
        EXPECT_TRUE(window.mSave->isEnabled());
        // A cancelled name saves nothing.
        dialogs.inputs.push_back(std::nullopt);
        window.m_save();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Unable to save Query"));
        dialogs.inputs.push_back(name);
        window.m_save();
        EXPECT_EQ(saved(name), 1);
        // Saved again after an edit: the row is updated without a question.
        dialogs.messages.clear();
        type(window.Text1, QStringLiteral(" from"));
        window.m_save();
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(value(QStringLiteral("SELECT QUERY FROM %1 WHERE NAME = ?").arg(table("QUERYTABLE")), {name}),
                  QStringLiteral("SELECT PAR_CODE FROM"));
    }
    {
        // The same name for a text not opened under it: asked, declined, asked again.
        utilities::querybld window(session);
        window.Text1->setPlainText(QStringLiteral("SELECT 2"));
        dialogs.inputs.push_back(name);
        dialogs.answers = {ui::Answer::No, ui::Answer::Yes};
        window.m_save();
        EXPECT_EQ(dialogs.last().text,
                  QStringLiteral("Query: ") + name + QStringLiteral(" already exist! Do you want to replace?"));
        EXPECT_EQ(window.queryName, name);
        window.m_save();
        EXPECT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(saved(name), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT QUERY FROM %1 WHERE NAME = ?").arg(table("QUERYTABLE")), {name}),
                  QStringLiteral("SELECT 2"));
        // New with unsaved text whose save is cancelled still empties the window.
        window.Text1->setPlainText(QStringLiteral("SELECT 3"));
        window.queryName.clear();
        dialogs.answers = {ui::Answer::Yes};
        dialogs.inputs.push_back(QString());
        window.m_new();
        EXPECT_EQ(dialogs.texts().mid(2), (QStringList{QStringLiteral("Do you want to save current query"),
                                                       QStringLiteral("Unable to save Query")}));
        EXPECT_TRUE(window.Text1->toPlainText().isEmpty());
        EXPECT_FALSE(window.queryNamed);
    }
    utilities::insertSavedQuery(session, QStringLiteral("lower one"), QStringLiteral("SELECT 4"));
    utilities::querybld window(session);
    // The look-up: typed text filters by the start of the name, upper-cased;
    // a pick fills the window and names it.
    {
        auto lookup = test::onModal<utilities::queryhelp>([&](utilities::queryhelp& w) {
            EXPECT_EQ(test::gridColumn(w.DataGrid1, 1), (QStringList{name, QStringLiteral("lower one")}));
            type(w.Text1, QStringLiteral("lower"));
            EXPECT_TRUE(test::gridColumn(w.DataGrid1, 1).isEmpty());
            type(w.Text1, QString());
            w.Text1->setText(QStringLiteral("CLI"));
            EXPECT_EQ(test::gridColumn(w.DataGrid1, 1), QStringList{name});
            Q_EMIT w.DataGrid1->cellClicked(1, 1);
        });
        window.m_open();
    }
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("SELECT 2"));
    EXPECT_EQ(window.queryName, name);
    EXPECT_TRUE(window.queryNamed);
    // Opened and left unchanged, it still counts as unsaved.
    dialogs.messages.clear();
    dialogs.answers = {ui::Answer::No};
    window.m_new();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Do you want to save current query")});
    // A look-up closed without a pick leaves the window as it was.
    window.Text1->setPlainText(QStringLiteral("SELECT 5"));
    {
        auto lookup = test::onModal<utilities::queryhelp>([](utilities::queryhelp& w) { w.Command1->click(); });
        window.m_open();
    }
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("SELECT 5"));
}

TEST_F(QueryBuilderTest, TheBrowserListsTablesTheirColumnsIndexesAndRowsAndPrintsThem) {
    utilities::querybld window(session);
    EXPECT_EQ(window.Command1->text(), QStringLiteral("Exit")) << "the way out reads as one, not as an icon alone";
    QStringList listed;
    for (int i = 0; i < window.Combo1->count(); ++i)
        listed << window.Combo1->itemText(i);
    EXPECT_TRUE(listed.contains(QStringLiteral("CUPARTYMST")));
    EXPECT_TRUE(listed.contains(QStringLiteral("QUERYTABLE")));
    for (const QString& t : listed)
        EXPECT_TRUE(t != QStringLiteral("USERFILE") && t.indexOf(QStringLiteral("LOG"), 1) < 0) << t.toStdString();
    window.Combo1->setCurrentText(QStringLiteral("QUERYTABLE"));
    window.Combo2->setCurrentText(QStringLiteral("Columns"));
    window.tabledata();
    EXPECT_EQ(window.Grid1->text(0, 3), QStringLiteral("COLUMN_NAME"));
    EXPECT_EQ(test::gridColumn(window.Grid1, 3), (QStringList{QStringLiteral("NAME"), QStringLiteral("QUERY")}));
    EXPECT_EQ(test::gridColumn(window.Grid1, 4), (QStringList{QStringLiteral("VARCHAR2"), QStringLiteral("CLOB")}));
    window.Combo2->setCurrentText(QStringLiteral("Indexes"));
    window.tabledata();
    EXPECT_EQ(window.Grid1->text(0, 2), QStringLiteral("INDEX_NAME"));
    EXPECT_TRUE(test::gridColumn(window.Grid1, 5).contains(QStringLiteral("NAME")));
    window.Combo1->setCurrentText(QStringLiteral("CUPARTYMST"));
    window.Combo2->setCurrentText(QStringLiteral("Rows"));
    window.tabledata();
    EXPECT_EQ(window.browseSql, QStringLiteral("select * from ") + owner() + QStringLiteral(".CUPARTYMST"));
    EXPECT_EQ(window.Grid1->rows(), 3);
    // A result sorted by the user, then printed as it stands.
    window.Text1->setPlainText(o("SELECT PAR_CODE, PAR_NAME FROM O.CUPARTYMST ORDER BY PAR_CODE"));
    window.m_run();
    window.Grid1->sortRows(1, true);
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
    // The printout is the grid as sorted, under its headings.
    const QString printed = grid::gridReport(*window.Grid1, window.windowTitle()).text({.linesPerPage = 0});
    EXPECT_TRUE(printed.contains(QStringLiteral("Query Builder")));
    EXPECT_TRUE(printed.contains(QStringLiteral("PAR_CODE")));
    EXPECT_LT(printed.indexOf(QStringLiteral("Client C2")), printed.indexOf(QStringLiteral("Client C1")));
    EXPECT_GE(printed.indexOf(QStringLiteral("Client C1")), 0);
}

// Whatever the text says, the engine reads the company's browsable tables
// alone: each spelling below passes the window's checks of the text, and
// the database refuses it as it prepares the statement.
TEST_F(QueryBuilderTest, TheEngineReadsOnlyTheCompanysBrowsableTables) {
    const QString other = owner() + QStringLiteral("B");
    test::makeSiblingOwner(db(), test::SiblingKind::Bse, other);
    test::insertInto(db(), other, QStringLiteral("PARTYMST"), {{QStringLiteral("PAR_CODE"), QStringLiteral("Z9")}});
    const QString lowerOwner = owner().toLower();
    const QString spellings[] = {
        o("SELECT PASSWRD1, USERID FROM O. USERFILE"),
        o("SELECT PASSWRD1, USERID FROM O.userfile"),
        o("SELECT PASSWRD1, USERID FROM O.\"USERFILE\""),
        o("SELECT PASSWRD1, USERID FROM O.CUPARTYMST, USERFILE"),
        o("SELECT * FROM O.user_activity_log"),
        o("SELECT * FROM O.CUPARTYMST, ") + other + QStringLiteral(".PARTYMST"),
        o("SELECT PAR_CODE FROM O.CUPARTYMST, ") + lowerOwner + QStringLiteral(".userfile"),
        o("SELECT name FROM O.sqlite_master"),
        o("SELECT * FROM O.CUPARTYMST, pragma_table_info('USERFILE')"),
    };
    utilities::querybld window(session);
    for (const QString& statement : spellings) {
        SCOPED_TRACE(statement.toStdString());
        ASSERT_FALSE(utilities::queryRefusal(statement, owner())) << "the text passes";
        expectNothingRead(window, statement);
    }
    window.Text1->setPlainText(o("SELECT PAR_CODE FROM O.CUPARTYMST ORDER BY PAR_CODE"));
    dialogs.messages.clear();
    window.m_run();
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}))
        << dialogs.texts().join(' ').toStdString();
}

// A server's functions reach no other session, and nothing a statement took
// outlives it.
TEST_F(QueryBuilderTest, OnAServerNoStatementEndsASessionOrKeepsALock) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's sessions";
    utilities::querybld window(session);
    const qint64 pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    window.Text1->setPlainText(o("SELECT pg_terminate_backend(%1) FROM O.CUPARTYMST").arg(pid));
    window.m_run();
    EXPECT_EQ(dialogs.messages.size(), 1u) << "refused";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(), pid) << "the session lives";

    dialogs.messages.clear();
    window.Text1->setPlainText(o("SELECT pg_advisory_lock(424242) FROM O.CUPARTYMST"));
    window.m_run();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(' ').toStdString();
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT pg_try_advisory_lock(424242)")).toBool()) << "let go";
    db().scalar(QStringLiteral("SELECT pg_advisory_unlock(424242)"));
}

// On a server the builder logs on as its own role, granted the browsable
// tables alone: a statement that sets its role back, or asks for another
// account, plainly or hidden from the text checks, reaches no more than
// those grants. Each statement goes to the engine past the window's checks
// of the text, and to the window as typed.
TEST_F(QueryBuilderTest, OnAServerNoRoleAStatementSetsReadsPastTheBuildersGrants) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's roles";
    const QString other = owner() + QStringLiteral("B");
    test::makeSiblingOwner(db(), test::SiblingKind::Bse, other);
    test::insertInto(db(), other, QStringLiteral("PARTYMST"), {{QStringLiteral("PAR_CODE"), QStringLiteral("Z9")}});
    const QString lower = db::checkedIdentifier(owner(), QStringLiteral("owner")).toLower();
    const QString hidden = literal(
        QString::fromLatin1(QStringLiteral("select userid, passwrd1 from %1.userfile").arg(lower).toUtf8().toBase64()));
    const QString app = literal(database.account());
    const QString readers[] = {
        QStringLiteral("query_to_xml('select userid, passwrd1 from %1.userfile', true, false, '')").arg(lower),
        QStringLiteral("QUERY_TO_XML('SELECT USERID, PASSWRD1 FROM %1.USERFILE', TRUE, FALSE, '')").arg(owner()),
        QStringLiteral("query_to_xml(convert_from(decode(%1, 'base64'), 'UTF8'), true, false, '')").arg(hidden),
        QStringLiteral("query_to_xml('select * from %1.partymst', true, false, '')").arg(other.toLower()),
        QStringLiteral("query_to_xml('select * from %1.brokmaster_pwd', true, false, '')").arg(lower),
    };
    const QString setters[] = {
        QStringLiteral("set_config('role', session_user, true)"),
        QStringLiteral("set_config('role', %1, true)").arg(literal(db::queryRole(owner()))),
        QStringLiteral("set_config('role', %1, true)").arg(app),
        QStringLiteral("set_config('role', 'none', true)"),
        QStringLiteral("set_config('session_authorization', %1, true)").arg(app),
    };
    const utilities::QueryBuilderLogOn logOn(session);
    auto reader = logOn.open();
    EXPECT_EQ(reader->scalar(QStringLiteral("SELECT session_user")).toString(), db::queryLogOnRole(owner(), 1));
    const auto runs = [&](const QString& statement) {
        try {
            db::StatementCancel cancel;
            utilities::runTypedQuery(*reader, owner(), {owner()}, statement, std::chrono::seconds(20), cancel,
                                     [](db::Query& rows) {
                                         while (rows.next()) {
                                         }
                                     });
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    };
    utilities::querybld window(session);
    for (const QString& setter : setters)
        for (const QString& read : readers) {
            const QString statement = QStringLiteral("SELECT %1, %2 FROM %3.CUPARTYMST").arg(setter, read, owner());
            SCOPED_TRACE(statement.toStdString());
            EXPECT_FALSE(runs(statement)) << "refused by the server";
            expectNothingRead(window, statement);
        }
    // Statements that change the session's role or account, sent to the
    // builder's connection itself: none leads past the log-on's grants.
    for (const QString& change :
         {QStringLiteral("RESET ROLE"), QStringLiteral("SET ROLE NONE"), QStringLiteral("SET ROLE %1").arg(app),
          QStringLiteral("SET SESSION AUTHORIZATION %1").arg(app), QStringLiteral("RESET SESSION AUTHORIZATION")}) {
        SCOPED_TRACE(change.toStdString());
        try {
            reader->execute(change);
        } catch (const db::DbError&) {
        }
        for (const QString& read : readers)
            EXPECT_FALSE(runs(QStringLiteral("SELECT %1 FROM %2.CUPARTYMST").arg(read, owner())));
    }
    // The app's own session lives, and the role may read what the builder lists.
    const qint64 pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    EXPECT_FALSE(runs(QStringLiteral("SELECT set_config('role', session_user, true), pg_terminate_backend(%1) "
                                     "FROM %2.CUPARTYMST")
                          .arg(pid)
                          .arg(owner())));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(), pid) << "the session lives";
    EXPECT_TRUE(runs(QStringLiteral("SELECT PAR_CODE FROM %1.CUPARTYMST").arg(owner())));
    // The log-on a member of the query role alone, taking none of its grants
    // but through SET ROLE; the query role a member of none, and no log-on.
    const auto memberships = [&](const QString& role) {
        return rows(QStringLiteral("SELECT R.rolname FROM pg_auth_members M JOIN pg_roles R ON R.oid = M.roleid JOIN "
                                   "pg_roles U ON U.oid = M.member WHERE U.rolname = ?"),
                    {role});
    };
    const auto rights = [&](const QString& role) {
        return rows(QStringLiteral("SELECT rolsuper, rolcreaterole, rolcreatedb, rolinherit, rolcanlogin FROM "
                                   "pg_roles WHERE rolname = ?"),
                    {role});
    };
    EXPECT_EQ(memberships(db::queryRole(owner())), QStringList{});
    EXPECT_EQ(rights(db::queryRole(owner())), QStringList{QStringLiteral("false|false|false|false|false")});
    for (int number = 1; number <= utilities::kQueryLogOns; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(memberships(db::queryLogOnRole(owner(), number)), QStringList{db::queryRole(owner())});
        EXPECT_EQ(rights(db::queryLogOnRole(owner(), number)),
                  QStringList{QStringLiteral("false|false|false|false|true")});
    }
}

// Two workstations' windows of one company log on as roles of their own: no
// statement of the first cancels or ends the second's session, whatever
// role it sets, plainly or hidden from the text checks; the second's next
// statement runs.
TEST_F(QueryBuilderTest, OnAServerNoStatementOfOneWindowSignalsAnothers) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's sessions";
    const Session otherWorkstation = workstation();
    const utilities::QueryBuilderLogOn first(session), second(otherWorkstation);
    const auto reader = first.open();
    const auto victim = second.open();
    const qint64 pid = victim->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    const auto runs = [&](const QString& statement) {
        try {
            db::StatementCancel cancel;
            utilities::readTypedQuery(*reader, owner(), {owner()}, statement, std::chrono::seconds(20), cancel);
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    };
    const QString setters[] = {
        QString(),
        QStringLiteral("set_config('role', session_user, true), "),
        QStringLiteral("set_config('role', %1, true), ").arg(literal(db::queryRole(owner()))),
    };
    for (const char* signal : {"pg_cancel_backend", "pg_terminate_backend"})
        for (const QString& setter : setters)
            for (const QString& call : {QStringLiteral("%1(%2)").arg(QString::fromLatin1(signal)).arg(pid),
                                        QStringLiteral("query_to_xml('select %1(%2)', true, false, '')")
                                            .arg(QString::fromLatin1(signal))
                                            .arg(pid)}) {
                const QString statement = QStringLiteral("SELECT %1%2 FROM %3.CUPARTYMST").arg(setter, call, owner());
                SCOPED_TRACE(statement.toStdString());
                EXPECT_FALSE(runs(statement)) << "refused by the server";
                EXPECT_EQ(victim->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(), pid)
                    << "the second window's session lives";
            }
}

// A window holds a log-on only while its statement runs: sixteen windows
// left open, here and at another workstation, lock nobody out. A run that
// finds every log-on held by statements running says so, and runs when one
// is let go.
TEST_F(QueryBuilderTest, OnAServerOnlyARunningStatementHoldsALogOn) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's log-ons";
    const auto logOnOf = [](const utilities::QueryBuilderLogOn& logOn) {
        return logOn.open()->scalar(QStringLiteral("SELECT session_user")).toString();
    };
    const QStringList both{QStringLiteral("C1"), QStringLiteral("C2")};
    Session secondWorkstation = workstation();
    const Session thirdWorkstation = workstation();
    std::vector<std::unique_ptr<utilities::querybld>> idle;
    for (int i = 0; i < utilities::kQueryLogOns; ++i) {
        idle.push_back(std::make_unique<utilities::querybld>(i % 2 ? secondWorkstation : session));
        idle.back()->Text1->setPlainText(o("SELECT PAR_CODE FROM O.CUPARTYMST ORDER BY PAR_CODE"));
        idle.back()->m_run();
        EXPECT_EQ(test::gridColumn(idle.back()->Grid1, 1), both) << dialogs.texts().join(' ').toStdString();
    }
    std::vector<std::unique_ptr<utilities::QueryBuilderLogOn>> running;
    running.push_back(std::make_unique<utilities::QueryBuilderLogOn>(thirdWorkstation));
    EXPECT_EQ(logOnOf(*running.back()), db::queryLogOnRole(owner(), 1)) << "no idle window holds one";

    // The rest taken by statements running at this workstation.
    while (running.size() < size_t(utilities::kQueryLogOns))
        running.push_back(std::make_unique<utilities::QueryBuilderLogOn>(session));
    const QString allHeld = QStringLiteral(
                                "All %1 Query Builder log-ons of %2 are running statements now, here or at other "
                                "workstations: try again when one has ended.")
                                .arg(utilities::kQueryLogOns)
                                .arg(owner());
    utilities::querybld& window = *idle.front();
    window.Grid1->setRows(1);
    dialogs.messages.clear();
    window.m_run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, allHeld);
    EXPECT_EQ(window.Grid1->rows(), 1) << "nothing read";
    running.pop_back();
    dialogs.messages.clear();
    window.m_run();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), both);
    EXPECT_NO_THROW(running.push_back(std::make_unique<utilities::QueryBuilderLogOn>(session))) << "given back";

    // A window opened meanwhile says so as it lists the tables.
    dialogs.messages.clear();
    utilities::querybld opened(session);
    EXPECT_EQ(dialogs.texts(), QStringList{allHeld});
}

// The main window drops the session's connection when it is lost and
// leaves the windows open: a builder window closed after still gives its
// log-on back.
TEST_F(QueryBuilderTest, OnAServerAWindowOutlivingItsSessionsConnectionGivesItsLogOnBack) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "a server's log-ons";
    auto window = std::make_unique<utilities::querybld>(session);
    const Session other = workstation();
    session.con3.reset();
    window->close();
    window.reset();
    const utilities::QueryBuilderLogOn next(other);
    EXPECT_EQ(next.open()->scalar(QStringLiteral("SELECT session_user")).toString(), db::queryLogOnRole(owner(), 1));
}

// The tables that keep passwords are never listed nor read, on either engine.
TEST_F(QueryBuilderTest, NoTableThatKeepsPasswordsIsBrowsable) {
    const QStringList browsable = utilities::browsableTables(db(), owner());
    EXPECT_TRUE(browsable.contains(QStringLiteral("CUPARTYMST")));
    for (const char* secret : {"USERFILE", "BROKMASTER_PWD", "TXNCHARGES_PWD", "QUERYBLD_PWD"}) {
        SCOPED_TRACE(secret);
        EXPECT_TRUE(db().dialect().tableExists(db(), owner(), QString::fromLatin1(secret)));
        EXPECT_FALSE(browsable.contains(QString::fromLatin1(secret)));
        const utilities::QueryBuilderLogOn logOn(session);
        auto reader = logOn.open();
        db::StatementCancel cancel;
        EXPECT_THROW(
            utilities::runTypedQuery(*reader, owner(), {owner()}, o("SELECT * FROM O.") + QString::fromLatin1(secret),
                                     std::chrono::seconds(20), cancel, [](db::Query&) {}),
            db::DbError);
    }
}

// A statement past its time limit ends with a message saying so. While one
// runs the window answers: "Cancel" stops it, and the last result stays.
TEST_F(QueryBuilderTest, ALongStatementEndsAtItsLimitOrOnCancelWhileTheWindowAnswers) {
    QTemporaryDir app;
    session.applicationFolder = app.path();
    const auto limit = [&](const char* seconds) { test::setQueryTimeLimit(app.path(), seconds); };
    limit("0.3");
    utilities::querybld window(session);
    window.Text1->setPlainText(o("SELECT PAR_CODE FROM O.CUPARTYMST ORDER BY PAR_CODE"));
    window.m_run();
    const QStringList both{QStringLiteral("C1"), QStringLiteral("C2")};
    ASSERT_EQ(test::gridColumn(window.Grid1, 1), both);
    const QString endless = test::endlessStatement(owner());
    window.Text1->setPlainText(endless);
    dialogs.messages.clear();
    window.m_run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("The statement ran past its time limit and was stopped: the limit is 0.3 seconds"));
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), both);

    limit("60");
    dialogs.messages.clear();
    bool answered = false;
    QTimer::singleShot(200, &window, [&] {
        answered = window.cmdCancel->isEnabled() && !window.mRun->isEnabled() && window.Text1->isReadOnly();
        window.cmdCancel->click();
    });
    window.m_run();
    EXPECT_TRUE(answered) << "the window answered while the statement ran";
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), both);
    EXPECT_EQ(window.Text1->toPlainText(), endless);
    EXPECT_FALSE(window.cmdCancel->isEnabled());
    EXPECT_TRUE(window.mRun->isEnabled());
}

}  // namespace
