/*
 * Seeds client C1 with rows inside and outside a June range on NSE, runs merges into C2, and
 * judges each by how many rows per table then carry C2's code. The same counts serve for refused
 * requests, complete merges, merges blocked by another connection, merges killed midway and merges
 * started from the window. The expected lists therefore depend on the rows seeded by the fixture
 * class and on the order of its table list.
 */
#include "UtilityFixture.h"
#include "platform/db/Dialect.h"
#include "utilities/ClientMerge.h"
#include "utilities/screens/clntmerg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using utilities::ClientMerge;
using utilities::MergeRequest;

namespace {

const QDate kDay(2024, 6, 10);
const QString kContract = QStringLiteral("FUTCUREURINR26JUN2024");  // 6 + 6 + 9 characters

// The standard request covers the whole of June. With no contract given, it takes every contract
// of the range.
MergeRequest merge(const QString& contract = {}) {
    return {QStringLiteral("NSE"), QDate(2024, 6, 1),    QDate(2024, 6, 30),
            QStringLiteral("C1"),  QStringLiteral("C2"), contract};
}

// A merge in a child program, killable at each of its writes and steps.
const test::ChildBody merging("client-merge", [] {
    // The callback passed to run is what offers the kill points. The name "client-merge" must
    // match the one given to expectAllOrNothing below.
    Session s = test::childSession();
    ClientMerge(s).run(merge(), [](const QString&) { test::killPoint(); });
});

class ClientMergeTest : public test::UtilityFixture {
protected:
    // Three day and exchange pairs times two contracts give six rows each in CUTRNMAST and
    // CUSTOCKTRN, and three in each other table. Only the pair of 10 June and NSE fits the
    // standard request, so a full merge moves two rows in those two tables and one elsewhere.
    ClientMergeTest() {
        // C1's rows of every merged table: one of the range, one before it,
        // one of another exchange; the trades and stock rows also of a second contract.
        for (auto [day, exchange] :
             {std::pair{kDay, "NSE"}, std::pair{QDate(2024, 5, 31), "NSE"}, std::pair{kDay, "BSE"}}) {
            const QString x = QString::fromLatin1(exchange);
            for (const QString& contract : {kContract, QStringLiteral("FUTCURUSDINR26JUN2024")}) {
                insert("CUTRNMAST",
                       {{"CLIENTCODE", "C1"}, {"EXCHANGE", x}, {"TRADE_DATE", day}, {"SECURITYNAME", contract}});
                // Stock rows hold no contract name, only its parts: mid(6, 6) of
                // FUTCUREURINR26JUN2024 is EURINR, and the expiry is the date at its end.
                insert("CUSTOCKTRN", {{"CLIENTCODE", "C1"},
                                      {"EXCHANGE", x},
                                      {"WDATE", day},
                                      {"SYMBOL", contract.mid(6, 6)},
                                      {"EXPIRYDATE", QDate(2024, 6, 26)}});
            }
            insert("PARTYTRN", {{"PARTY_CD", "C1"}, {"EXCHANGE", x}, {"WDATE", day}});
            insert("CUBILL", {{"CLIENTID", "C1"}, {"EXCHANGE", x}, {"BDATE", day}});
            insert("CUMARGIN", {{"CLIENTCD", "C1"}, {"EXCHANGE", x}, {"WDATE", day}});
            insert("VOUFILE", {{"CLIENTCODE", "C1"}, {"EXCHANGE", x}, {"VOUDATE", day}});
            insert("CUPARTYCONT", {{"PARTY_CD", "C1"}, {"EXCHANGE", x}, {"PDATE", day}});
        }
    }

    // Per merged table, C2's rows.
    QList<qint64> moved() {
        QList<qint64> counts;
        for (auto [t, column] : kTables)
            counts << count(QString::fromLatin1(t), QStringLiteral("%1 = 'C2'").arg(QLatin1String(column)));
        return counts;
    }

    // The client column has a different name from table to table. Every expected list in these
    // tests follows this order, so moving an entry means reordering those lists too.
    static constexpr std::pair<const char*, const char*> kTables[] = {
        {"CUTRNMAST", "CLIENTCODE"},  {"PARTYTRN", "PARTY_CD"}, {"CUBILL", "CLIENTID"},
        {"CUSTOCKTRN", "CLIENTCODE"}, {"CUMARGIN", "CLIENTCD"}, {"VOUFILE", "CLIENTCODE"},
        {"CUPARTYCONT", "PARTY_CD"}};
};

TEST_F(ClientMergeTest, RefusalsChangeNothing) {
    // The lock includes its own day: a start of 5 June is refused in the last case, while the 6
    // June start of the others passes it, leaving their own fault to be the one reported.
    lockUpTo(QStringLiteral("NSE"), QDate(2024, 6, 5));
    struct Case {
        MergeRequest request;
        QString text;
    };
    const auto with = [](auto change) {
        MergeRequest r = merge();
        r.from = QDate(2024, 6, 6);
        change(r);
        return r;
    };
    // The two bad contracts fail differently: FUTCUR26JUN2024 has 15 characters instead of 21,
    // while FUTCUREURINR26XYZ2024 has the right length but no real month.
    const Case cases[] = {
        {with([](MergeRequest& r) { r.toCode.clear(); }), "Client Codes are Mandatory!"},
        {with([](MergeRequest& r) { r.fromCode = QStringLiteral("NOBODY"); }), "Invalid Client Code!"},
        {with([](MergeRequest& r) { r.toCode = QStringLiteral("C3"); }), "Invalid Client Code!"},
        {with([](MergeRequest& r) { r.contract = QStringLiteral("FUTCUR26JUN2024"); }), "Invalid Contract Name!"},
        {with([](MergeRequest& r) { r.contract = QStringLiteral("FUTCUREURINR26XYZ2024"); }), "Invalid Contract Name!"},
        {with([](MergeRequest& r) { r.from = QDate(2024, 6, 5); }),
         "Data is Locked for this date! Contact ADMIN to Release Lock "},
    };
    for (const Case& c : cases) {
        const auto result = ClientMerge(session).run(c.request);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.text.toStdString();
        EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(result.message.text, c.text);
    }
    EXPECT_EQ(moved(), (QList<qint64>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(activityRows(QStringLiteral("Client Merging")), 0);
}

TEST_F(ClientMergeTest, MovesTheRangeOfTheExchangeOrOnlyTheContractsTradesAndStock) {
    struct Case {
        QString contract;
        QList<qint64> moved;
    };
    // Both passes share one database. Only the two tables that a contract narrows are set back to
    // C1 before each pass; the other five keep the 1 they got from the first.
    for (const Case& c : {Case{{}, {2, 1, 1, 2, 1, 1, 1}}, Case{kContract, {1, 1, 1, 1, 1, 1, 1}}}) {
        db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = 'C1'").arg(table("CUTRNMAST")));
        db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = 'C1'").arg(table("CUSTOCKTRN")));
        const auto result = ClientMerge(session).run(merge(c.contract));
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(result.message.text, QStringLiteral("Client Merging Completed Successfully"));
        EXPECT_EQ(moved(), c.moved) << c.contract.toStdString();
    }
    EXPECT_EQ(count("CUTRNMAST", QStringLiteral("CLIENTCODE = 'C2' AND SECURITYNAME <> ?"), {kContract}), 0);
    // Of the six stock rows, the contract's merge moved one.
    EXPECT_EQ(count("CUSTOCKTRN", QStringLiteral("CLIENTCODE = 'C1'")), 5) << "other days, exchanges and contracts";
    EXPECT_EQ(activityRows(QStringLiteral("Client Merging")), 2);
    // The 2 belongs to the merge without a contract; the contract's merge moved a single trade.
    EXPECT_TRUE(value(QStringLiteral("SELECT LOG_DESC FROM %1").arg(table("USER_ACTIVITY_LOG")))
                    .toString()
                    .contains(QStringLiteral("CUTRNMAST 2, PARTYTRN 1")));
}

TEST_F(ClientMergeTest, WaitsForNoImportOrBillPostingOfTheExchange) {
    if (test::testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    for (const char* lock : {"trades:NSE", "bills:NSE"}) {
        auto other = database.connect();
        // The second connection keeps the lock while this transaction is open. It is declared
        // after the connection, so it ends first, and the next lock name starts free.
        db::Transaction holding(*other);
        ASSERT_TRUE(other->dialect().tryLock(*other, QString::fromLatin1(lock)));
        const auto result = ClientMerge(session).run(merge());
        EXPECT_EQ(result.outcome, Outcome::Refused);
        // An embedded database knows only that its writer is busy.
        const bool import =
            QString::fromLatin1(lock).startsWith(QLatin1String("trades")) || test::testEngine() == db::Engine::Sqlite;
        // For "bills:NSE" the message therefore names Trade Import on SQLite and Bill Posting on
        // the other engines.
        EXPECT_EQ(result.message.text,
                  import ? QStringLiteral("Trade Import of NSE is in progress on another workstation!")
                         : QStringLiteral("Bill Posting of NSE is in progress on another workstation!"));
    }
    EXPECT_EQ(moved(), (QList<qint64>{0, 0, 0, 0, 0, 0, 0}));
}

// Killed anywhere before its commit, a merge leaves the client whole.
TEST_F(ClientMergeTest, AKilledMergeMovesAllOrNothing) {
    const auto state = [this] { return texts(moved()); };
    // These are the only two states accepted after a kill: nothing moved, or the full counts of
    // the standard request. A mix would mean that some table was committed apart from the rest.
    expectAllOrNothing("client-merge", state,
                       {{"0", "0", "0", "0", "0", "0", "0"}, {"2", "1", "1", "2", "1", "1", "1"}});
}

TEST_F(ClientMergeTest, TheWindowChecksConfirmsAndMerges) {
    test::ScriptedDialogs& d = dialogs;
    ScreenRegistry registry;
    utilities::clntmerg window(session, registry);
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(window.DTP1->date(), QDate(2024, 4, 1));
    EXPECT_EQ(window.DTP2->date(), QDate(2025, 3, 31));
    window.Command1->click();
    EXPECT_EQ(d.last().text, QStringLiteral("Client Codes are Mandatory!"));

    window.Text5->setText(QStringLiteral("C1"));
    // The test calls the handler directly instead of moving the focus. It takes the code box and
    // the box that receives the client's name.
    window.codeLeft(window.Text5, window.Text7);
    EXPECT_EQ(window.Text7->text(), QStringLiteral("Client C1"));
    window.Text6->setText(QStringLiteral("c9"));
    window.codeLeft(window.Text6, window.Text8);
    // The code is put in upper case even though the lookup then fails, and it stays in the box.
    EXPECT_EQ(window.Text6->text(), QStringLiteral("C9"));
    EXPECT_EQ(d.last().text, QStringLiteral("Invalid Client Code!"));

    window.Text6->setText(QStringLiteral("C2"));
    // The default dates would also take in the 31 May rows and double each count, giving 4 trades
    // instead of 2.
    window.DTP1->setDate(QDate(2024, 6, 1));
    window.DTP2->setDate(QDate(2024, 6, 30));
    // Answers are set before the click because the question is asked during it. A No must leave
    // every row with C1.
    d.answers = {ui::Answer::No};
    window.Command1->click();
    EXPECT_EQ(d.last().text, QStringLiteral("Are You Sure to do Client Account Merging!"));
    EXPECT_EQ(moved(), (QList<qint64>{0, 0, 0, 0, 0, 0, 0}));
    d.answers = {ui::Answer::Yes};
    window.Command1->click();
    EXPECT_EQ(d.last().text, QStringLiteral("Client Merging Completed Successfully"));
    EXPECT_EQ(d.last().title, QStringLiteral("Message"));
    EXPECT_EQ(moved(), (QList<qint64>{2, 1, 1, 2, 1, 1, 1}));
    // isHidden tells whether the label itself was hidden; isVisible would be false for any child
    // of a window that is not on screen.
    EXPECT_TRUE(window.Label11->isHidden());
}

}  // namespace
