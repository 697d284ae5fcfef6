/*
 * Checks the journal of client changes and the activity log against a real database. Changes run
 * on the session's connection, mostly after logIn has put a user, machine and program into the
 * session context, and the journal is then read back over a separate connection. A change from a
 * session without that context is put down to the user SQL. Besides row-by-row journalling, the
 * tests cover set-based changes that write their own journal rows, and what remains after a
 * rollback or a failed statement.
 */
#include "TestDatabase.h"
#include "common/AuditLog.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

// One header row of MASTER_LOG with its detail rows folded into strings. journal() fills it by
// position, so the order of the fields must match the order of the values there.
struct JournalRow {
    QString user, action, table, clientCode, program;
    QDateTime when;
    QStringList details;  // "COLUMN:old>new"
};

// A new company journals client changes from the start: no set-up here.
class AuditLogTest : public test::DatabaseTest {
protected:
    // Sets the three context values that later appear in the logs: the user as LOG_USER, "pc1" as
    // LOG_IP of an activity line and the program as LOG_APP. Tests that leave this out act as an
    // unknown session.
    void logIn(const QString& user) {
        SetSessionContext(session, QLatin1String(kContextUser), user);
        SetSessionContext(session, QLatin1String(kContextMachine), QStringLiteral("pc1"));
        SetSessionContext(session, QLatin1String(kContextProgram), QLatin1String(kProgramName));
    }

    // The values are chosen for the detail checks: 14:30 tells a 24-hour clock from a 12-hour one,
    // and 12.5 can be written again as 12.50. REMARKS stays null, so setting it later shows an
    // empty old value.
    void addClient(db::Connection& c, const QString& code) {
        c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, INTRODATE, ADJUSTAMT) VALUES (?, ?, ?, ?)")
                      .arg(table("CUPARTYMST")),
                  {code, QStringLiteral("First Name"), QDateTime(QDate(2024, 3, 5), QTime(14, 30)), 12.5});
    }

    // Reads over a fresh connection, so it sees only what has been committed. Sorting by LOG_ID
    // puts the rows in the order of the changes, which lets the tests address them by index, and
    // sorting details by column name makes their lists comparable. An update without changes
    // yields a row with empty details.
    QList<JournalRow> journal() {
        auto check = database.connect();
        QList<JournalRow> rows;
        QList<QVariant> ids;
        {
            // The block ends the header query before the detail queries start on the same
            // connection.
            auto q = check->query(QStringLiteral("SELECT LOG_ID, LOG_USER, LOG_ACTION, LOG_TABLE_NAME, CLIENT_CODE, "
                                                 "LOG_APP, LOG_DATE FROM %1 ORDER BY LOG_ID")
                                      .arg(table("MASTER_LOG")));
            while (q.next()) {
                ids << q.value(0);
                rows << JournalRow{q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.dateTime(6), {}};
            }
        }
        for (int i = 0; i < rows.size(); ++i) {
            auto d = check->query(QStringLiteral("SELECT COL_NAME, OLD_VALUE, NEW_VALUE FROM %1 WHERE LOG_ID = ? "
                                                 "ORDER BY COL_NAME")
                                      .arg(table("MASTER_LOG_DETAIL")),
                                  {ids[i]});
            while (d.next())
                rows[i].details << d.text(0) + QLatin1Char(':') + d.text(1) + QLatin1Char('>') + d.text(2);
        }
        return rows;
    }
};

TEST_F(AuditLogTest, ClientChangesAreJournalledWithTheSessionsUser) {
    logIn(QStringLiteral("CLERK"));
    addClient(db(), QStringLiteral("C001"));
    // Touches four columns, but only three may be journalled: a new time, a name set to null
    // (shown as nothing after the arrow) and a first remark (nothing before it). ADJUSTAMT is
    // written as 12.50 over 12.5 and must not count as a change.
    db().execute(QStringLiteral("UPDATE %1 SET INTRODATE = ?, PAR_NAME = NULL, REMARKS = 'vip', ADJUSTAMT = 12.50 "
                                "WHERE PAR_CODE = 'C001'")
                     .arg(table("CUPARTYMST")),
                 {QDateTime(QDate(2024, 3, 5), QTime(15, 0))});
    // Writes the value that is already there. The header row is still expected, only without
    // details.
    db().execute(QStringLiteral("UPDATE %1 SET REMARKS = 'vip' WHERE PAR_CODE = 'C001'").arg(table("CUPARTYMST")));
    db().execute(QStringLiteral("DELETE FROM %1 WHERE PAR_CODE = 'C001'").arg(table("CUPARTYMST")));

    const auto rows = journal();
    // Stops the test when the count is wrong, as the checks below index into the list.
    ASSERT_EQ(rows.size(), 4);
    for (const JournalRow& r : rows) {
        EXPECT_EQ(r.user, QStringLiteral("CLERK"));
        EXPECT_EQ(r.table, QStringLiteral("CUPARTYMST"));
        EXPECT_EQ(r.clientCode, QStringLiteral("C001"));
        EXPECT_EQ(r.program, QStringLiteral("velto"));
        EXPECT_TRUE(test::isNearNow(r.when));
    }
    EXPECT_EQ(rows[0].action, QStringLiteral("I"));
    EXPECT_TRUE(rows[0].details.isEmpty()) << "an insert has no detail rows";
    EXPECT_EQ(rows[1].action, QStringLiteral("U"));
    // Times on a 24-hour clock; an unchanged amount in another scale is no change.
    EXPECT_EQ(rows[1].details, (QStringList{"INTRODATE:05-03-2024 14:30:00>05-03-2024 15:00:00", "PAR_NAME:First Name>",
                                            "REMARKS:>vip"}));
    EXPECT_EQ(rows[2].action, QStringLiteral("U"));
    EXPECT_TRUE(rows[2].details.isEmpty()) << "an update that changes nothing";
    EXPECT_EQ(rows[3].action, QStringLiteral("D"));
    // PAR_NAME is absent because the update had set it to null. CLTR_APPLY was never set by this
    // test, so its N comes from the table itself.
    EXPECT_EQ(rows[3].details, (QStringList{"ADJUSTAMT:12.5>", "CLTR_APPLY:N>", "INTRODATE:05-03-2024 15:00:00>",
                                            "PAR_CODE:C001>", "REMARKS:vip>"}))
        << "every column that held a value";
}

TEST_F(AuditLogTest, AChangeMadeOutsideTheProgramIsJournalledAsSql) {
    logIn(QStringLiteral("CLERK"));
    addClient(db(), QStringLiteral("C001"));
    auto outside = database.connect();  // no log-in: a SQL tool's session
    outside->execute(
        QStringLiteral("UPDATE %1 SET PAR_NAME = 'Changed' WHERE PAR_CODE = 'C001'").arg(table("CUPARTYMST")));
    outside->execute(
        QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE) VALUES ('C001', 'NSE')").arg(table("CUPARTYMST_FIXES")));
    // The row was inserted by the outside session, but this change is journalled for CLERK: the
    // user is that of the session making the change, not of the row's creator. The client code is
    // taken from PARTY_CD in this table.
    db().execute(
        QStringLiteral("UPDATE %1 SET SHORTCODE = 'S1' WHERE PARTY_CD = 'C001'").arg(table("CUPARTYMST_FIXES")));

    const auto rows = journal();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].user, QStringLiteral("CLERK"));
    EXPECT_EQ(rows[1].user, QStringLiteral("SQL"));
    EXPECT_EQ(rows[1].details, (QStringList{"PAR_NAME:First Name>Changed"}));
    EXPECT_EQ(rows[2].user, QStringLiteral("SQL"));
    EXPECT_EQ(rows[2].table, QStringLiteral("CUPARTYMST_FIXES"));
    EXPECT_EQ(rows[3].user, QStringLiteral("CLERK"));
    EXPECT_EQ(rows[3].clientCode, QStringLiteral("C001"));
    EXPECT_EQ(rows[3].details, (QStringList{"SHORTCODE:>S1"}));
}

TEST_F(AuditLogTest, AnOpenTransactionKeepsItsUserToItself) {
    logIn(QStringLiteral("CLERK"));
    // Connected before the transaction starts, so the same onlooker can check both during the open
    // work and after the commit.
    auto other = database.connect();
    {
        db::Transaction work(db());
        addClient(db(), QStringLiteral("C001"));
        // Where the context lives in tables, another program finds none of it.
        for (const QString& contextOwner : db().dialect().sessionContextOwners(db()))
            EXPECT_EQ(other
                          ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1")
                                       .arg(db::qualified(contextOwner, QStringLiteral("BOPARAM_CTX"))))
                          .toInt(),
                      0);
        work.commit();
    }
    // Counted again after the commit, since context rows that were merely uncommitted before would
    // become visible now. The journal row below must carry the user all the same.
    for (const QString& contextOwner : db().dialect().sessionContextOwners(db()))
        EXPECT_EQ(other
                      ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1")
                                   .arg(db::qualified(contextOwner, QStringLiteral("BOPARAM_CTX"))))
                      .toInt(),
                  0)
            << "nothing of the context is committed";
    ASSERT_EQ(journal().size(), 1);
    EXPECT_EQ(journal()[0].user, QStringLiteral("CLERK"));
}

TEST_F(AuditLogTest, ASecondSetUpKeepsTheTablesAndJournalsNewColumns) {
    logIn(QStringLiteral("CLERK"));
    addClient(db(), QStringLiteral("C001"));
    // The column is added after the first set-up and before the second, so a journalled KYC_FLAG
    // shows that the second set-up took it in. The insert made earlier must still be in the
    // journal, which gives two rows in all.
    db().dialect().addColumn(db(), owner(), QStringLiteral("CUPARTYMST"),
                             db::parseColumnDef(QStringLiteral("KYC_FLAG VARCHAR2(1)")));
    SetupAuditLog(session);
    db().execute(QStringLiteral("UPDATE %1 SET KYC_FLAG = 'Y'").arg(table("CUPARTYMST")));
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 2) << "the journal survives a second set-up";
    EXPECT_EQ(rows[1].details, (QStringList{"KYC_FLAG:>Y"}));
}

TEST_F(AuditLogTest, ActivityLinesShareTheNumberingAndNeverCommitTheCaller) {
    logIn(QStringLiteral("CLERK"));
    addClient(db(), QStringLiteral("C001"));
    {
        // Leaving this block without commit() rolls the work back. Had WriteActivityLog committed
        // on its own, C002 would have survived and both counts below would be 1.
        db::Transaction work(db());
        addClient(db(), QStringLiteral("C002"));
        WriteActivityLog(session, QStringLiteral("CLIENT_MASTER_VIEW"), QStringLiteral("CLIENT CODE C002"));
        // The caller decides: rolled back, neither the client nor its line stays.
    }
    auto check = database.connect();
    EXPECT_EQ(check->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PAR_CODE = 'C002'").arg(table("CUPARTYMST")))
                  .toInt(),
              0);
    EXPECT_EQ(check->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("USER_ACTIVITY_LOG"))).toInt(), 0);

    WriteActivityLog(session, QStringLiteral("CLIENT_MASTER_VIEW"), QStringLiteral("CLIENT CODE C001"));
    auto row = check->queryRow(QStringLiteral("SELECT LOG_ID, LOG_USER, LOG_IP, LOG_TOPIC, LOG_APP, LOG_DESC, LOG_DATE "
                                              "FROM %1")
                                   .arg(table("USER_ACTIVITY_LOG")));
    ASSERT_TRUE(row);
    // The activity line is written last, so with shared numbering its id must lie above the
    // highest journal id. Only "greater" is checked, as rolled-back work may have used up numbers.
    const qint64 journalId =
        check->scalar(QStringLiteral("SELECT MAX(LOG_ID) FROM %1").arg(table("MASTER_LOG"))).toLongLong();
    EXPECT_GT(row->integer(0), journalId) << "one numbering for both logs";
    EXPECT_EQ(row->text(1), QStringLiteral("CLERK"));
    EXPECT_EQ(row->text(2), QStringLiteral("pc1"));
    EXPECT_EQ(row->text(3), QStringLiteral("CLIENT_MASTER_VIEW"));
    EXPECT_EQ(row->text(4), QStringLiteral("velto"));
    EXPECT_EQ(row->text(5), QStringLiteral("CLIENT CODE C001"));
    EXPECT_TRUE(test::isNearNow(row->dateTime(6)));
}

TEST_F(AuditLogTest, AChangeThatJournalsItsOwnRowsIsJournalledOnceAndAFailedOneLeavesTheJournalAtWork) {
    logIn(QStringLiteral("CLERK"));
    addClient(db(), QStringLiteral("C001"));
    addClient(db(), QStringLiteral("C002"));
    const QString clients = table("CUPARTYMST");
    // Describes the journal rows that go with the statement: the action, the table, the rows
    // affected, where the client code comes from and, for each column, its name with the
    // expressions for its old and new value. The FROM text must select the same rows as the UPDATE
    // it accompanies, and its alias P is what the expressions refer to.
    const RowJournal remarks{QStringLiteral("U"),
                             QStringLiteral("CUPARTYMST"),
                             QStringLiteral(" FROM %1 P WHERE P.PAR_CODE IN ('C001', 'C002')").arg(clients),
                             {},
                             QStringLiteral("P.PAR_CODE"),
                             {{QStringLiteral("REMARKS"), QStringLiteral("P.REMARKS"), QStringLiteral("'vip'")}}};
    prepareRowJournal(session);
    {
        db::Transaction change(db());
        // Returns the number of rows changed. If the ordinary row journal also ran for them, the
        // list below would hold six rows instead of four.
        EXPECT_EQ(
            ChangeJournalled(
                session, remarks,
                QStringLiteral("UPDATE %1 SET REMARKS = 'vip' WHERE PAR_CODE IN ('C001', 'C002')").arg(clients), {}),
            2);
        change.commit();
    }
    QList<JournalRow> rows = journal();
    ASSERT_EQ(rows.size(), 4) << "two inserts, then each change once";
    for (int i : {2, 3}) {
        EXPECT_EQ(rows[i].action, QStringLiteral("U"));
        EXPECT_EQ(rows[i].user, QStringLiteral("CLERK"));
        EXPECT_EQ(rows[i].details, QStringList{"REMARKS:>vip"});
    }

    {
        // The unknown column makes the UPDATE itself fail, and the transaction is then rolled back
        // at the end of the block.
        db::Transaction change(db());
        EXPECT_THROW(
            ChangeJournalled(session, remarks, QStringLiteral("UPDATE %1 SET NO_SUCH_COLUMN = 'vip'").arg(clients), {}),
            db::DbError);
    }
    {
        // A plain update on the same session, right after the failure. It must be journalled in
        // the ordinary way, so whatever held that back during ChangeJournalled may not outlast the
        // exception. The old value "vip" comes from the earlier successful change.
        db::Transaction change(db());
        db().execute(QStringLiteral("UPDATE %1 SET REMARKS = 'new' WHERE PAR_CODE = 'C001'").arg(clients));
        change.commit();
    }
    rows = journal();
    ASSERT_EQ(rows.size(), 5) << "the failed change journalled nothing, and the next is journalled by its row";
    EXPECT_EQ(rows[4].details, QStringList{"REMARKS:vip>new"});
}

TEST_F(AuditLogTest, EachRowOfASetBasedChangeKeepsItsOwnOldValues) {
    logIn(QStringLiteral("CLERK"));
    addClient(db(), QStringLiteral("C001"));
    // Older data holds a client twice on one exchange; each settings row is
    // journalled with its own values, as its row journal would have it.
    withoutSettingsKey();
    const QString settings = table("CUPARTYMST_FIXES");
    // Three rows alike in client, exchange and short code, differing only in the flag: null, N and
    // Y. They can only be inserted once the key has been removed.
    for (const QVariant& flag : {QVariant(), QVariant(QStringLiteral("N")), QVariant(QStringLiteral("Y"))})
        db().execute(
            QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, EXPFLAG, SHORTCODE) VALUES ('C001', 'NSE', ?, 'S1')")
                .arg(settings),
            {flag});
    // SHORTCODE has the same expression for old and new, so it must never show up as a detail.
    // EXPFLAG becomes Y, which is a change for two of the three rows.
    const RowJournal marks{
        QStringLiteral("U"),
        QStringLiteral("CUPARTYMST_FIXES"),
        QStringLiteral(" FROM %1 F WHERE F.PARTY_CD = 'C001' AND F.EXCHANGE = 'NSE'").arg(settings),
        {},
        QStringLiteral("F.PARTY_CD"),
        {{QStringLiteral("EXPFLAG"), QStringLiteral("F.EXPFLAG"), QStringLiteral("'Y'")},
         {QStringLiteral("SHORTCODE"), QStringLiteral("F.SHORTCODE"), QStringLiteral("F.SHORTCODE")}}};
    prepareRowJournal(session, 2);
    {
        db::Transaction change(db());
        // All three rows are counted, including the one that already held Y.
        EXPECT_EQ(ChangeJournalled(session, marks,
                                   QStringLiteral("UPDATE %1 SET EXPFLAG = 'Y' WHERE PARTY_CD = 'C001' AND "
                                                  "EXCHANGE = 'NSE'")
                                       .arg(settings),
                                   {}),
                  3);
        change.commit();
    }
    QStringList details;
    // The three inserts are journalled as well, so only updates are collected. A header without
    // details is written as "(none)" to keep it countable; it belongs to the row that was already
    // Y.
    for (const JournalRow& row : journal())
        if (row.action == QLatin1String("U"))
            details << (row.details.isEmpty() ? QStringLiteral("(none)") : row.details.join(QLatin1Char(' ')));
    // The order in which one statement's rows are journalled is not part of the check, so the list
    // is sorted before comparing.
    details.sort();
    EXPECT_EQ(details, (QStringList{"(none)", "EXPFLAG:>Y", "EXPFLAG:N>Y"}))
        << "one header per row, each with its own change and none of its twin's";
}

// There is no logIn here, so the context holds no user and the line falls to SQL, as with changes
// made by an outside session.
TEST_F(AuditLogTest, ActivityBeforeTheLogInIsTheSqlUsers) {
    WriteActivityLog(session, QStringLiteral("START"), QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT LOG_USER FROM %1").arg(table("USER_ACTIVITY_LOG"))).toString(),
              QStringLiteral("SQL"));
}

}  // namespace
