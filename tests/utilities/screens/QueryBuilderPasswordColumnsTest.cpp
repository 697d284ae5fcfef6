/*
 * Runs typed statements through a Query Builder window and checks that no way of writing them
 * reads a column that keeps a password, while the rest of the same table stays readable. A
 * placeholder owner in each statement is swapped for the company's real one, the window runs it,
 * and the single message it shows, or the grid it fills, is compared with what the case expects.
 * The tables are seeded with one marker value, so a leak can be recognised in a message or in the
 * grid. The later tests cover joins that merge columns, the table browser, and, on a server, the
 * step that mends the builder's column grants.
 */
#include "GridCells.h"
#include "UtilityFixture.h"
#include "common/SchemaSteps.h"
#include "platform/db/Dialect.h"
#include "platform/db/ReadOnly.h"
#include "platform/grids/Grid.h"
#include "utilities/QueryBuilder.h"
#include "utilities/screens/querybld.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A branch whose log-on password sits in the table the clerks browse.
class QueryBuilderPasswordColumnsTest : public test::UtilityFixture {
protected:
    // The marker S3CRET is the value the tests look for in what the window says. The fixture's own
    // constructor has run by now, so the two clients C1 and C2 are there as well.
    QueryBuilderPasswordColumnsTest() {
        insert("BRANCHMST", {{"CODE", QStringLiteral("B1")},
                             {"NAME", QStringLiteral("Head Office")},
                             {"PASSWORD", QStringLiteral("S3CRET")}});
    }
    // Both replacements match case, so "O." becomes the owner as it is spelled and "o." its
    // lower-case form, which the all lower-case text inside query_to_xml uses. They act anywhere
    // in the text: an alias ending in O, as in FOO.CODE, would be rewritten too, so new statements
    // must avoid one.
    QString o(const QString& text) const {
        return QString(text)
            .replace(QStringLiteral("O."), owner() + '.')
            .replace(QStringLiteral("o."), owner().toLower() + '.');
    }
    bool onServer() { return db().engine() == db::Engine::Postgres; }
    // The window's one message for `statement`, with the grid left empty;
    // empty when it ran.
    QString refusal(utilities::querybld& window, const QString& statement) {
        // Only the heading row is kept, so rows left by the statement before cannot pass for
        // something this one read.
        window.Grid1->setRows(1);
        dialogs.messages.clear();
        window.Text1->setPlainText(o(statement));
        window.m_run();
        if (dialogs.messages.empty())
            return {};
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and so
        // compiles only in a function returning void.
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(window.Grid1->rows(), 1) << "nothing read";
        return dialogs.last().text;
    }
    // Column 0 is left out, so the heading at index i of the list belongs to grid column i + 1.
    // Names are upper-cased to compare alike on both engines.
    QStringList headings(const grid::Grid& g) {
        QStringList list;
        for (int col = 1; col < g.cols(); ++col)
            list << g.text(0, col).toUpper();
        return list;
    }
};

TEST_F(QueryBuilderPasswordColumnsTest, NoSpellingReadsAColumnThatKeepsAPassword) {
    const QString branch = QStringLiteral("BRANCHMST.PASSWORD");
    struct Case {
        const char* statement;
        QString named;  // the columns the refusal names
        // For statements that lean on a server's own features: the alias B read as a whole-row
        // value, row_to_json, query_to_xml and set_config. They are skipped on an embedded
        // company.
        bool serverOnly = false;
    };
    // The password turns up in a different place each time: under a star, in a condition, in the
    // sort order, inside a function, renamed in a derived table, in a WITH, or in an EXISTS whose
    // value is never shown. A condition or a sort order gives the value away as surely as a select
    // list, so these must be refused too.
    const Case cases[] = {
        {"SELECT * FROM O.BRANCHMST", branch},
        {"SELECT B.* FROM O.BRANCHMST B", branch},
        {"SELECT PASSWORD FROM O.BRANCHMST", branch},
        {"select password from O.branchmst", branch},
        {"SELECT CODE FROM O.BRANCHMST WHERE password LIKE 'S%'", branch},
        {"SELECT CODE FROM O.BRANCHMST ORDER BY PASSWORD", branch},
        {"SELECT UPPER(PASSWORD) FROM O.BRANCHMST", branch},
        {"SELECT X FROM (SELECT PASSWORD AS X FROM O.BRANCHMST) T", branch},
        {"SELECT * FROM (WITH P AS (SELECT CODE, PASSWORD FROM O.BRANCHMST) SELECT * FROM P) T", branch},
        {"SELECT PAR_CODE FROM O.CUPARTYMST WHERE EXISTS (SELECT 1 FROM O.BRANCHMST WHERE PASSWORD = 'S3CRET')",
         branch},
        {"SELECT PASSWORD FROM O.BRANCHMST_SUB", QStringLiteral("BRANCHMST_SUB.PASSWORD")},
        {"SELECT SMTPASSWORD FROM O.CUPARA", QStringLiteral("CUPARA.SMTPASSWORD")},
        {"SELECT * FROM O.CUBATCH_PATH", QStringLiteral("CUBATCH_PATH.CUFTP_PWD")},
        // A table with two is refused for both, whichever is read.
        {"SELECT POP3PWD FROM O.MSGSETUP", QStringLiteral("MSGSETUP.POP3PWD, MSGSETUP.SMTPPWD")},
        {"SELECT B FROM O.BRANCHMST B", branch, true},
        {"SELECT row_to_json(B) FROM O.BRANCHMST B", branch, true},
        {"SELECT query_to_xml('select password from o.branchmst', true, false, '') FROM O.CUPARTYMST", branch, true},
        // With its role set back a window's log-on reaches not even the schema.
        {"SELECT set_config('role', session_user, true), query_to_xml('SELECT PASSWORD FROM O.BRANCHMST', true, "
         "false, '') FROM O.CUPARTYMST",
         owner().toUpper(), true},
    };
    // One window serves all the cases, so the reading statement after the loop also shows that a
    // row of refusals leaves the window usable.
    utilities::querybld window(session);
    for (const Case& c : cases) {
        if (c.serverOnly && !onServer())
            continue;
        SCOPED_TRACE(c.statement);
        const QString said = refusal(window, QString::fromLatin1(c.statement));
        // Only the end of the message is compared, which leaves room for other text before it.
        EXPECT_TRUE(said.endsWith(QStringLiteral("The Query Builder does not read ") + c.named)) << said.toStdString();
        // One case has the marker in its own text, so a message quoting that statement would fail
        // here as well.
        EXPECT_FALSE(said.contains(QStringLiteral("S3CRET")));
    }
    // The rest of the table is read.
    EXPECT_EQ(refusal(window, QStringLiteral("SELECT CODE, NAME FROM O.BRANCHMST WHERE CODE = 'B1'")), QString());
    EXPECT_EQ(test::gridColumn(window.Grid1, 2), QStringList{QStringLiteral("Head Office")});
}

// The columns a USING or NATURAL join merges, and a FULL or RIGHT join's
// merged column, are made without the embedded engine's authorizer being
// asked of them: the statement's program is judged, on both engines alike.
TEST_F(QueryBuilderPasswordColumnsTest, NoJoinReadsWhatTheEngineWasNotAskedOf) {
    // Each row gives a leak something to show. In the first case X holds one row of NULLs, and
    // NULL equals nothing, so a FULL JOIN keeps the CLERK row unmatched; the merged PASSWRD1 then
    // takes the table's side, which is S3CRET.
    insert("USERFILE", {{"USERID", QStringLiteral("CLERK")}, {"PASSWRD1", QStringLiteral("S3CRET")}});
    insert("BROKMASTER_PWD", {{"PWDHASH", QStringLiteral("S3CRET")}});
    insert("MSGSETUP", {{"SMTPPWD", QStringLiteral("S3CRET")}, {"POP3PWD", QStringLiteral("S3CRET")}});
    insert("QUERYBLD_PWD", {{"ROLENAME", QStringLiteral("R")}, {"PASSWORD", QStringLiteral("S3CRET")}});
    insert("VOU_LOG", {{"CHNGTO", QStringLiteral("S3CRET")}});
    const QString users = QStringLiteral("USERFILE");
    struct Case {
        const char* statement;
        QString named;              // what the refusal names
        bool namedByServer = true;  // else a server has no such table at all
    };
    const Case cases[] = {
        {"SELECT USERID, PASSWRD1 FROM (SELECT NULL AS USERID, NULL AS PASSWRD1) X FULL JOIN O.userfile USING "
         "(USERID, PASSWRD1)",
         users},
        {"select userid, passwrd1 from (select null as userid, null as passwrd1) x full join O.userfile using "
         "(userid, passwrd1)",
         users},
        {"SELECT PASSWRD1 FROM (SELECT NULL AS PASSWRD1) X RIGHT JOIN O.userfile USING (PASSWRD1)", users},
        {"SELECT PASSWRD1 FROM (SELECT NULL AS PASSWRD1) X NATURAL FULL JOIN O.userfile", users},
        // A guess tested against every user's hash, the match counted.
        {"SELECT COUNT(*) FROM (SELECT 'S3CRET' AS PASSWRD1) X NATURAL JOIN O.userfile", users},
        {"SELECT * FROM (WITH G AS (SELECT NULL AS PASSWRD1) SELECT PASSWRD1 FROM G NATURAL FULL JOIN O.userfile) T",
         users},
        {"SELECT PAR_CODE, (SELECT MAX(PASSWRD1) FROM (SELECT NULL AS PASSWRD1) X FULL JOIN O.userfile USING "
         "(PASSWRD1)) FROM O.CUPARTYMST",
         users},
        {"SELECT CODE, PASSWORD FROM (SELECT NULL AS CODE, NULL AS PASSWORD) X FULL JOIN O.BRANCHMST USING (CODE, "
         "PASSWORD)",
         QStringLiteral("BRANCHMST.PASSWORD")},
        {"SELECT PAR_CODE FROM O.CUPARTYMST WHERE EXISTS (SELECT 1 FROM (SELECT 'S3CRET' AS PASSWORD) X NATURAL JOIN "
         "O.BRANCHMST)",
         QStringLiteral("BRANCHMST.PASSWORD")},
        {"SELECT PWDHASH FROM (SELECT NULL AS PWDHASH) X FULL JOIN O.brokmaster_pwd USING (PWDHASH)",
         QStringLiteral("BROKMASTER_PWD")},
        {"SELECT SMTPPWD, POP3PWD FROM (SELECT NULL AS SMTPPWD, NULL AS POP3PWD) X FULL JOIN O.MSGSETUP USING "
         "(SMTPPWD, POP3PWD)",
         QStringLiteral("MSGSETUP.POP3PWD, MSGSETUP.SMTPPWD")},
        {"SELECT PASSWORD FROM (SELECT NULL AS PASSWORD) X FULL JOIN O.QUERYBLD_PWD USING (PASSWORD)",
         QStringLiteral("QUERYBLD_PWD")},
        {"SELECT CHNGTO FROM (SELECT NULL AS CHNGTO) X FULL JOIN O.vou_log USING (CHNGTO)", QStringLiteral("VOU_LOG")},
        {"SELECT * FROM (SELECT NULL AS PAR_CODE) X NATURAL FULL JOIN O.V_CUSTOCKTRN", QStringLiteral("V_CUSTOCKTRN")},
        {"SELECT sql FROM (SELECT NULL AS sql) X FULL JOIN O.sqlite_master USING (sql)",
         QStringLiteral("sqlite_master"), false},
        {"SELECT name FROM (SELECT NULL AS name) X NATURAL FULL JOIN pragma_table_info('USERFILE'), O.CUPARTYMST",
         QStringLiteral("sqlite_master"), false},
    };
    utilities::querybld window(session);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        const QString said = refusal(window, QString::fromLatin1(c.statement));
        // Checked apart from the wording: for the cases whose name is not compared on a server
        // this is the proof of refusal, since an empty message would pass the marker check below.
        EXPECT_FALSE(said.isEmpty()) << "refused";
        if (c.namedByServer || !onServer()) {
            EXPECT_TRUE(said.endsWith(QStringLiteral("The Query Builder does not read ") + c.named))
                << said.toStdString();
        }
        EXPECT_FALSE(said.contains(QStringLiteral("S3CRET")));
    }
    // Joins of what the builder reads run as typed.
    EXPECT_EQ(
        refusal(window, QStringLiteral("SELECT CODE, NAME FROM (SELECT 'B1' AS CODE) X NATURAL JOIN O.BRANCHMST")),
        QString());
    EXPECT_EQ(test::gridColumn(window.Grid1, 2), QStringList{QStringLiteral("Head Office")});
    // X offers only B2 and the branch inserted above is B1, so the merged CODE has to draw on both
    // sides of the join to give the two rows expected.
    EXPECT_EQ(refusal(window, QStringLiteral("SELECT CODE FROM (SELECT 'B2' AS CODE) X FULL JOIN O.BRANCHMST USING "
                                             "(CODE) WHERE CODE IN ('B1', 'B2') ORDER BY CODE")),
              QString());
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
}

TEST_F(QueryBuilderPasswordColumnsTest, TheBrowserShowsATableWithoutItsPasswordColumn) {
    utilities::querybld window(session);
    // Both boxes are set before tabledata() is called, as it reads the table and the kind of view
    // from them.
    window.Combo2->setCurrentText(QStringLiteral("Rows"));
    window.Combo1->setCurrentText(QStringLiteral("BRANCHMST"));
    window.tabledata();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(' ').toStdString();
    EXPECT_FALSE(window.browseSql.contains(QStringLiteral("PASSWORD"), Qt::CaseInsensitive))
        << window.browseSql.toStdString();
    // The extra row is the headings. The assertion is fatal because the checks below mean nothing
    // on a grid that was not filled.
    ASSERT_EQ(window.Grid1->rows(), count("BRANCHMST") + 1);
    const QStringList shown = headings(*window.Grid1);
    EXPECT_FALSE(shown.contains(QStringLiteral("PASSWORD")));
    // The one column taken off is PASSWORD. If the table gains another column that the builder
    // withholds, this count must change with it.
    EXPECT_EQ(shown.size(), db().dialect().columns(db(), owner(), QStringLiteral("BRANCHMST")).size() - 1)
        << "every other column";
    EXPECT_TRUE(test::gridColumn(window.Grid1, int(shown.indexOf(QStringLiteral("NAME"))) + 1)
                    .contains(QStringLiteral("Head Office")));
}

// An older installation granted the builder's role the whole branch master;
// the grants step at the next start-up takes the password column back, and
// grants a column the role was not granted, as one a later version adds.
TEST_F(QueryBuilderPasswordColumnsTest, OnAServerTheGrantsStepMendsTheRolesColumns) {
    if (!onServer())
        GTEST_SKIP() << "a server's grants";
    const QString role = db::queryRole(owner());
    const QString branches = table("BRANCHMST");
    utilities::querybld window(session);
    // A grant on the whole table covers each of its columns, PASSWORD included. The window is
    // already open, so what follows also shows that changed grants reach it without reopening.
    db().execute(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(branches, role));
    // Fatal, because unless the password can be read at this point, the refusal after the step
    // would prove nothing.
    ASSERT_EQ(refusal(window, QStringLiteral("SELECT PASSWORD FROM O.BRANCHMST WHERE CODE = 'B1'")), QString());
    ASSERT_EQ(test::gridColumn(window.Grid1, 1), QStringList{QStringLiteral("S3CRET")}) << "the older grant";
    // A list that is not empty means the step found something to do.
    EXPECT_FALSE(ensure(session, utilities::queryBuilderSteps()).isEmpty());
    EXPECT_TRUE(refusal(window, QStringLiteral("SELECT PASSWORD FROM O.BRANCHMST"))
                    .endsWith(QStringLiteral("The Query Builder does not read BRANCHMST.PASSWORD")));

    // PostgreSQL lets a column's revoke take effect only where no grant on the whole table
    // remains. The refusal of NAME below therefore also shows that the step left grants column by
    // column.
    db().execute(QStringLiteral("REVOKE SELECT (NAME) ON %1 FROM %2").arg(branches, role));
    const QString name = QStringLiteral("SELECT NAME FROM O.BRANCHMST WHERE CODE = 'B1'");
    EXPECT_FALSE(refusal(window, name).isEmpty());
    EXPECT_FALSE(ensure(session, utilities::queryBuilderSteps()).isEmpty());
    EXPECT_EQ(refusal(window, name), QString());
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), QStringList{QStringLiteral("Head Office")});
    // A further run finds nothing to do, so the step can be repeated at each start-up without
    // granting again.
    EXPECT_TRUE(ensure(session, utilities::queryBuilderSteps()).isEmpty()) << "nothing left to grant";
}

}  // namespace
