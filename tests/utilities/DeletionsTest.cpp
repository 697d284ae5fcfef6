/*
 * Tests the deletion of a day's trades and of contract notes, both as direct calls and through
 * their windows. Each fixture seeds rows that must go next to rows that must stay, and its left()
 * sums up what remains as a short list of counts that every test compares. Two child programs
 * repeat the deletions so that they can be killed at each step, and only the listed states may be
 * found afterwards. Locked dates, posted trades and unanswered questions must leave the counts as
 * they were.
 */
#include "UtilityFixture.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "utilities/Deletions.h"
#include "utilities/screens/DeletionScreens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using utilities::ContractDeletion;
using utilities::ContractDeletionRequest;
using utilities::TradeDeletion;
using utilities::TradeDeletionRequest;

namespace {

// The windows take the same day typed as 10-06-2024, day first.
const QDate kDay(2024, 6, 10);

// A deletion in a child program, killable at each of its writes and steps.
const test::ChildBody deleting("trade-deletion", [] {
    Session s = test::childSession();
    // The callback runs at each reported step, which adds kill points between the writes. The
    // request names no user and not the custodian book, so a finished run also drops the NSE day
    // table.
    TradeDeletion(s).run({QStringLiteral("NSE"), kDay, {}, false}, [](const QString&) { test::killPoint(); });
});

const test::ChildBody deletingContracts("contract-deletion", [] {
    Session s = test::childSession();
    // Uses the custodian side because it clears two tables, so a kill between them would show.
    ContractDeletion(s).run({QStringLiteral("NSE"), kDay, true}, [](const QString&) { test::killPoint(); });
});

class TradeDeletionTest : public test::UtilityFixture {
protected:
    // Gives NSE seven trades on the day: five of user 11 with a status, one of his without, and
    // one of user 22. The BSE trade and the next day's trade are there to prove that other
    // exchanges and days are left alone.
    TradeDeletionTest() {
        // The day's NSE trades of terminal users 11 and 22, the rows no
        // deletion removes, and trades of another exchange and another day.
        for (const char* status : {"11", "11", "BF", "CF", "CL"})
            trade("NSE", kDay, status, "11");
        // A null status fails an SQL comparison such as <> or NOT IN, so a filter that only
        // excludes the forward and closed-out statuses would skip this row. It has to be deleted
        // with the others.
        trade("NSE", kDay, nullptr, "11");
        trade("NSE", kDay, "11", "22");
        trade("BSE", kDay, "11", "11");
        trade("NSE", kDay.addDays(1), "11", "11");
        for (const char* exchange : {"NSE", "BSE", "MCX", "USE"}) {
            const QString name = dayTable(exchange);
            // Copies the columns but not the trades already seeded, so each day table holds just
            // the two rows inserted next, one per user.
            db().dialect().copyTable(db(), owner(), QStringLiteral("CUTRNMAST"), owner(), name, false);
            for (const char* user : {"11", "22"})
                insert(name, {{"USERID", QString::fromLatin1(user)}, {"EXCHANGE", QString::fromLatin1(exchange)}});
        }
    }

    // A null pointer as status is stored as null, not as an empty text. Row ids are handed out
    // here in rising order, so every trade gets its own.
    void trade(const char* exchange, const QDate& day, const char* status, const char* user) {
        insert("CUTRNMAST", {{"ROW_ID", ++rowId_},
                             {"EXCHANGE", QString::fromLatin1(exchange)},
                             {"TRADE_DATE", day},
                             {"TRADESTATUS", status ? QVariant(QString::fromLatin1(status)) : QVariant()},
                             {"USERID", QString::fromLatin1(user)},
                             {"CLIENTCODE", QStringLiteral("C1")}});
    }

    static QString dayTable(const char* exchange) { return trades::tradeDayTable(QString::fromLatin1(exchange), kDay); }

    // The day's NSE trades left, then each day table's rows ("-" when dropped).
    QStringList left() {
        QStringList shown{
            QString::number(count("CUTRNMAST", QStringLiteral("EXCHANGE = 'NSE' AND TRADE_DATE = ?"), {kDay}))};
        for (const char* exchange : {"NSE", "BSE", "MCX", "USE"}) {
            const QString name = dayTable(exchange);
            // Asks for the table first, since counting rows in a dropped one would be an error and
            // not a zero. "0" and "-" therefore mean different things: emptied and dropped.
            shown << (db().dialect().tableExists(db(), owner(), name) ? QString::number(count(name))
                                                                      : QStringLiteral("-"));
        }
        return shown;
    }

    // Seven NSE trades, then two rows each in the NSE, BSE, MCX and USE day tables, as the
    // constructor leaves them.
    const QStringList kUntouched{"7", "2", "2", "2", "2"};
    qint64 rowId_ = 0;
};

struct DeletionCase {
    const char* userId;
    bool clearingStarted;
    QStringList left;
};

class TradeDeletionCases : public TradeDeletionTest, public ::testing::WithParamInterface<DeletionCase> {};

// Without a user, BF, CF and CL remain of the seven trades, which gives 3. User 11 loses his two
// plain trades and the one without a status, leaving 4; user 22 loses one, leaving 6.
TEST_P(TradeDeletionCases, DeletesTheDaysImportsAndItsImportTables) {
    const DeletionCase& c = GetParam();
    // Written for each case, as null when clearing has not started, so no case depends on what the
    // seeded parameters hold.
    db().execute(QStringLiteral("UPDATE %1 SET CLEARING_STARTDATE = ? WHERE EXCHANGE = 'NSE'").arg(table("CUPARA")),
                 {c.clearingStarted ? QVariant(kDay) : QVariant()});
    const auto result = TradeDeletion(session).run({QStringLiteral("NSE"), kDay, QString::fromLatin1(c.userId), false});
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.message.text, QStringLiteral("Transaction Successfully Deleted"));
    EXPECT_EQ(result.message.title, QStringLiteral("Information"));
    EXPECT_EQ(left(), c.left);
    // The BSE trade and the next day's trade; both must survive whichever user is given.
    EXPECT_EQ(count("CUTRNMAST", QStringLiteral("EXCHANGE <> 'NSE' OR TRADE_DATE <> ?"), {kDay}), 2);
    EXPECT_EQ(activityRows(QStringLiteral("Transaction Deletion")), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TradeDeletionCases,
                         ::testing::Values(
                             // Without a user id: every import of the day, the one without a
                             // status among them, except the forward and closed-out rows; its
                             // table dropped.
                             DeletionCase{"", false, {"3", "-", "2", "2", "2"}},
                             // One user's: the other's rows stay in the table, which stays.
                             DeletionCase{"11", false, {"4", "1", "2", "2", "2"}},
                             // Once the clearing corporation clears all: the NSE, BSE and MCX
                             // tables of the day, never USE's.
                             DeletionCase{"", true, {"3", "-", "-", "-", "2"}},
                             DeletionCase{"22", true, {"6", "1", "1", "1", "2"}}));

TEST_F(TradeDeletionTest, RefusalsChangeNothing) {
    // The lock ends on 9 June, so that day is refused while 10 June passes the lock check and gets
    // as far as the check for posted trades.
    lockUpTo(QStringLiteral("NSE"), kDay.addDays(-1));
    trade("NSE", kDay.addDays(-1), "11", "11");
    // Marks only user 22's trade as posted, while the last case below asks for user 11.
    db().execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y' WHERE USERID = '22'").arg(table("CUTRNMAST")));
    struct Case {
        TradeDeletionRequest request;
        const char* text;
    };
    const Case cases[] = {
        {{QStringLiteral("NSE"), QDate(), {}, false}, "Trade Date is Missing!"},
        {{QStringLiteral("NSE"), kDay.addDays(-1), {}, false},
         "Data is Locked for this date! Contact ADMIN to Release Lock "},
        // One posted trade of the day, whoever's, holds every one.
        {{QStringLiteral("NSE"), kDay, QStringLiteral("11"), false},
         "Transactions are Posted! Posting must be Cancelled to delete! "},
    };
    for (const Case& c : cases) {
        const auto result = TradeDeletion(session).run(c.request);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.text;
        EXPECT_EQ(result.message.text, QString::fromLatin1(c.text));
        EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
    }
    EXPECT_EQ(left(), kUntouched);
    // A refused request leaves no entry in the activity log either.
    EXPECT_EQ(activityRows(QStringLiteral("Transaction Deletion")), 0);
}

TEST_F(TradeDeletionTest, CustodianTradesGoFromTheirOwnBookWithoutPostedCheckOrImportTables) {
    // With every ordinary trade posted, a normal deletion would be refused; the custodian one must
    // go through all the same.
    db().execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y'").arg(table("CUTRNMAST")));
    for (const char* status : {"11", "11", "CF"})
        insert("CUCTRNMAST", {{"EXCHANGE", "NSE"},
                              {"TRADE_DATE", kDay},
                              {"TRADESTATUS", QString::fromLatin1(status)},
                              {"USERID", "11"}});
    const auto result = TradeDeletion(session).run({QStringLiteral("NSE"), kDay, QStringLiteral("11"), true});
    EXPECT_EQ(result.outcome, Outcome::Done);
    // Of the three custodian trades the two plain ones go and the CF row stays.
    EXPECT_EQ(count("CUCTRNMAST"), 1);
    EXPECT_EQ(left(), kUntouched);
}

// Killed anywhere before its commit, a deletion leaves the day's trades and
// their import table whole; after it, the emptied table waits for its drop.
TEST_F(TradeDeletionTest, AKilledDeletionDeletesAllOrNothing) {
    // The last two states differ in the NSE table alone: "0" is emptied with the trades, "-" is
    // dropped afterwards. A mix such as 3 trades left with 2 rows still in the table fails the
    // test.
    expectAllOrNothing("trade-deletion", [this] { return left(); },
                       {kUntouched, {"3", "0", "2", "2", "2"}, {"3", "-", "2", "2", "2"}});
}

TEST_F(TradeDeletionTest, TheWindowAsksBeforeDeleting) {
    utilities::trxndlt window(session);
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("NSE"));
    // The date is still empty, so the window refuses before it asks anything, and no answer needs
    // to be queued yet.
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Date is Missing!"));
    window.Text1->setText(QStringLiteral("10-06-2024"));
    // Answers are set before each click because the question is answered while the click is being
    // handled. The menu entry and the button are tried in turn and must lead to the same question.
    dialogs.answers = {ui::Answer::No};
    window.m_delete->trigger();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are You Sure to Delete Transactions for : 10-06-2024"));
    EXPECT_EQ(left(), kUntouched);
    dialogs.answers = {ui::Answer::Yes};
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Transaction Successfully Deleted"));
    EXPECT_EQ(left(), (QStringList{"3", "-", "2", "2", "2"}));
}

class ContractDeletionTest : public test::UtilityFixture {
protected:
    // Four notes in each of the three tables: NSE on 9 June, 10 June and 10 July, and BSE on 10
    // June. A deletion for NSE from 10 June on takes two of them and leaves two.
    ContractDeletionTest() {
        for (const schema::Table& t : {tables::CUPARTYCONT, tables::CUPARTYCONT_CUST, tables::CUCPARTYCONT})
            for (auto [day, exchange] : {std::pair{kDay.addDays(-1), "NSE"}, std::pair{kDay, "NSE"},
                                         std::pair{kDay.addDays(30), "NSE"}, std::pair{kDay, "BSE"}})
                insert(t, {{"PARTY_CD", "C1"}, {"PDATE", day}, {"EXCHANGE", QString::fromLatin1(exchange)}});
    }

    QList<qint64> left() {
        return {count(tables::CUPARTYCONT), count(tables::CUPARTYCONT_CUST), count(tables::CUCPARTYCONT)};
    }
};

TEST_F(ContractDeletionTest, DeletesEveryClientsNotesFromTheDayOnOfOneRegister) {
    struct Case {
        bool custodian;
        QList<qint64> left;
    };
    // The cases build on each other. The first clears the ordinary table and leaves 2, 4, 4; the
    // second runs on that result and takes two notes from both custodian tables.
    for (const Case& c : {Case{false, {2, 4, 4}}, Case{true, {2, 2, 2}}}) {
        const auto result = ContractDeletion(session).run({QStringLiteral("NSE"), kDay, c.custodian});
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(result.message.text, QStringLiteral("Contracts Successfully Deleted"));
        EXPECT_EQ(left(), c.left) << c.custodian;
    }
    // What is left in the ordinary table is the earlier NSE note and the BSE one.
    EXPECT_EQ(count(tables::CUPARTYCONT, QStringLiteral("PDATE < ? OR EXCHANGE = 'BSE'"), {kDay}), 2);
}

TEST_F(ContractDeletionTest, AKilledDeletionDeletesAllOrNothing) {
    const auto state = [this] { return texts(left()); };
    // The two custodian tables have to change together: 4, 2, 4 would mean that a kill had split
    // the deletion.
    expectAllOrNothing("contract-deletion", state, {{"4", "4", "4"}, {"4", "2", "2"}});
}

TEST_F(ContractDeletionTest, TheWindowRefusesAMissingOrLockedDateAndAsksFirst) {
    // The lock includes 10 June itself, so the first date the window accepts is 11 June.
    lockUpTo(QStringLiteral("NSE"), kDay);
    utilities::contdlt window(session);
    // Only the two entries of 11-06-2024 reach a question, so the No goes to the first and the Yes
    // to the second. The empty and the locked date use up no answer.
    dialogs.answers = {ui::Answer::No, ui::Answer::Yes};
    for (const char* typed : {"", "10-06-2024", "11-06-2024", "11-06-2024"})
        window.Text1->setText(QString::fromLatin1(typed)), window.Command1->click();
    // Five dialogs for four clicks: two refusals, the question answered No with nothing after it,
    // and the question answered Yes followed by the result.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Invalid Date", "Data is Locked for this date! Contact ADMIN to Release Lock ",
                           "Are You Sure to Delete Contracts from : 11-06-2024",
                           "Are You Sure to Delete Contracts from : 11-06-2024", "Contracts Successfully Deleted"}));
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Confirm"));
    // From 11 June on only the NSE note of 10 July qualifies, so the ordinary table drops from 4
    // to 3. The custodian tables are untouched.
    EXPECT_EQ(left(), (QList<qint64>{3, 4, 4}));
}

}  // namespace
