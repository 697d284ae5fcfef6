/*
 * Posts commodity margins through postCommodityMargin on a test database and checks the lines left
 * in PARTYTRN and the day mark left in DAYTASK. The fixture's constructor writes accounts,
 * settings and margin rows; a test then builds a request, posts it and reads the outcome back as
 * nets per party or as whole lines. A posting takes back the reversal date's lines and writes the
 * margin date's own, so the nets show the latest day alone. The same posting is also run in a
 * child process that gets killed, against a lock held by a second connection, and from the window.
 */
#include "KillPoints.h"
#include "TestDatabase.h"
#include "common/DataLock.h"
#include "common/LedgerAmounts.h"
#include "margin/CommodityMarginPosting.h"
#include "margin/MarginPostingChecks.h"
#include "margin/screens/marpos.h"
#include "platform/db/Dialect.h"

#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

// Monday to Thursday of one week, so no weekend falls between a margin date and the day it
// reverses.
const QDate k10(2008, 3, 10), k11(2008, 3, 11), k12(2008, 3, 12), k13(2008, 3, 13);

// The 12th posted over the 11th in a program of its own, killable at each
// of its writes.
const test::ChildBody dyingPosting("commodity-margin-posting", [] {
    // The child process has no fixture to lean on. It builds its own Session from the data source
    // the parent passes and takes the owner from testCompany(), so that it works on the tables the
    // parent filled.
    Session s;
    s.con3 = test::connectTo(test::childArgument("source"));
    s.user = s.vars.accUser = test::testCompany().owner;
    s.vars.loginUserId = QStringLiteral("ADMIN");
    test::countSqliteWrites();
    // Keep this request equal to the fixture's request(k12, k11): the parent compares what the
    // child leaves behind with the nets of exactly that posting.
    CommodityMarginRequest r;
    r.exchange = QStringLiteral("MCX");
    r.marginDate = k12;
    r.reversalDate = k11;
    r.controlAccount = QStringLiteral("MC1");
    // A refusal or a failure comes back as a result, not as an exception, so it is turned into one
    // here; otherwise the child would end as if it had posted.
    const MarginPostingResult result = postCommodityMargin(s, r);
    if (result.end != MarginPostingResult::End::Committed)
        throw std::runtime_error(result.message.text.toStdString());
});

// MCX: C1 has no margin account, C2's margin goes to MA2; MC1 is the margin
// control account. 11 March: C1's 900. 12 March: C1's row of the worked
// example (1150) and two rows of C2 (100 and 60); C1's additional margin in
// two contracts.
class CommodityMarginPostingTest : public test::DatabaseTest {
protected:
    // Nothing is posted here. The constructor writes only what a posting reads, and each test
    // posts the days it needs, the earlier day first.
    CommodityMarginPostingTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        for (const char* code : {"C1", "C2", "MA2", "MC1"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("NAME ") + code}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "MCX"}, {"DAILYMARGINACCOUNTCODE", "MA2"}});
        daily(k11, "C1", {{"MARGIN", 900}, {"MTMVALUE", 0}});
        // The amount on MCX is MARGIN plus MTMVALUE plus TENDERMGN less SPREADBEN: 1000 + 200 + 50
        // - 100 = 1150.
        daily(k12, "C1",
              {{"MARGIN", 1000}, {"MTMVALUE", 200}, {"TENDERMGN", 50}, {"SPREADBEN", 100}, {"FILETYPE", "MG13"}});
        // Two rows for one client on one day, 100 + 0 and 50 + 10. They stay two entries and
        // together bring MA2 to 160.
        daily(k12, "C2", {{"MARGIN", 100}, {"MTMVALUE", 0}});
        daily(k12, "C2", {{"MARGIN", 50}, {"MTMVALUE", 10}});
        // The two amounts are not merged: 300 and 200 give two client lines and two control lines,
        // 500 on each side.
        for (double amount : {300, 200})
            insert(tables::ADDMARGIN,
                   {{"EXCHANGE", "MCX"}, {"WDATE", k12}, {"CLIENTCD", "C1"}, {"MARGIN", amount}, {"SYMBOL", "GOLD"}});
    }
    // The list is taken by value so that the key columns can be added to it. A null client writes
    // a row whose CLIENTCD is null, which one of the refusals depends on.
    void daily(const QDate& day, const char* client, Values values, const char* exchange = "MCX") {
        values.push_back({"WDATE", day});
        values.push_back({"EXCHANGE", exchange});
        values.push_back({"CLIENTCD", client ? QVariant(client) : QVariant()});
        insert(tables::FOMARGIN, values);
    }
    // The reversal date names the day whose lines are taken back. An empty one is refused for a
    // posting but accepted when the request only deletes.
    static CommodityMarginRequest request(const QDate& day, const QDate& reversal,
                                          CommodityMarginKind kind = CommodityMarginKind::Daily) {
        CommodityMarginRequest r;
        r.kind = kind;
        r.exchange = QStringLiteral("MCX");
        r.marginDate = day;
        r.reversalDate = reversal;
        r.controlAccount = QStringLiteral("MC1");
        return r;
    }
    MarginPostingResult post(const CommodityMarginRequest& r) { return postCommodityMargin(session, r); }
    // "party|net" of the margin lines, credit positive, by party.
    QStringList nets(const QString& bill = QStringLiteral("F&OMarg")) {
        // Summed in whole paise by the dialect's SQL, so no rounding of doubles reaches the
        // comparison. A debit of 1150 to C1 reads "C1|-1150.00". The sum spans every exchange and
        // date under one BILLNO, F&OMarg for the daily margin and F&OADMG for the additional one.
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT PARTY_CD, %1 FROM %2 WHERE BILLNO = ? GROUP BY PARTY_CD "
                                           "ORDER BY PARTY_CD")
                                .arg(balancePaiseSql(db().dialect()), table(tables::PARTYTRN)),
                            {bill});
        while (q.next())
            out << q.text(0) + '|' + Paise{q.integer(1)}.text();
        return out;
    }
    // Looks at MCX only. A null mark reads as an empty string, so isEmpty() stands for a day that
    // is not marked as posted.
    QString dayMark(const QDate& day) {
        return value(QStringLiteral("SELECT MARGPOST FROM %1 WHERE EXCHANGE = 'MCX' AND DDATE = ?")
                         .arg(table(tables::DAYTASK)),
                     {day})
            .toString();
    }
};

TEST_F(CommodityMarginPostingTest, TheDayIsPostedOverTheReversedPreviousDay) {
    // The 10th has no lines, so this writes the 11th's 900 with nothing to take back. It has to
    // come first, since the 12th can reverse only what already stands under the 11th.
    ASSERT_EQ(post(request(k11, k10)).end, MarginPostingResult::End::Committed);
    const MarginPostingResult done = post(request(k12, k11));
    ASSERT_EQ(done.end, MarginPostingResult::End::Committed) << done.message.text.toStdString();
    EXPECT_EQ(done.message.text, QStringLiteral("Posting successfully completed"));
    // C1 was debited 900 on the 11th; the 12th credits that 900 and debits 1150, which leaves
    // 1150. MC1 holds the other side, 1150 + 160 = 1310.
    EXPECT_EQ(nets(), (QStringList{"C1|-1150.00", "MA2|-160.00", "MC1|1310.00"}));
    QStringList lines;
    // TR_DATE is null on the reversal lines. The CASE puts them last on every engine, as engines
    // differ in where they sort nulls, and DEBIT and CREDIT then settle the order of C2's two
    // entries.
    auto q = db().query(
        QStringLiteral(
            "SELECT PARTY_CD, NARR, DEBIT, CREDIT, TR_DATE, VALUE_DATE, ETAX_CLIENT, "
            "SCRIPCD, TRN_TYPE FROM %1 WHERE WDATE = ? ORDER BY CASE WHEN TR_DATE IS NULL THEN 1 ELSE 0 END, "
            "PARTY_CD, DEBIT DESC, CREDIT DESC")
            .arg(table(tables::PARTYTRN)),
        {k12});
    while (q.next())
        lines << QStringList{q.text(0),
                             q.text(1),
                             QString::number(q.number(2)),
                             QString::number(q.number(3)),
                             q.date(4).toString("dd-MM"),
                             q.date(5).toString("dd-MM"),
                             q.text(6),
                             q.text(7),
                             q.text(8)}
                     .join('|');
    // Three margin rows with a client and a control side each, then one pair for the reversal. The
    // reversal lines keep the 11th in VALUE_DATE although their WDATE is the 12th. The control
    // lines name the client in ETAX_CLIENT, so C2 appears there and not the MA2 that carries his
    // debit.
    EXPECT_EQ(lines, (QStringList{
                         "C1|MCX Daily Margin(MG13)|1150|0|12-03|12-03||F&OMAR|M",
                         "MA2|MCX Daily Margin(MG13)|100|0|12-03|12-03||F&OMAR|M",
                         "MA2|MCX Daily Margin(MG13)|60|0|12-03|12-03||F&OMAR|M",
                         "MC1|Margin For:NAME C1|0|1150|12-03|12-03|C1|F&OMAR|M",
                         "MC1|Margin For:NAME C2|0|100|12-03|12-03|C2|F&OMAR|M",
                         "MC1|Margin For:NAME C2|0|60|12-03|12-03|C2|F&OMAR|M",
                         "C1|MCX Rev Margin For:11-03-2008|0|900||11-03||F&OMAR|M",
                         "MC1|MCX Rev Margin For:11-03-2008|900|0||11-03||F&OMAR|M",
                     }))
        << "two rows of one client are two entries";
    const auto reversalNumber = [&](const char* party) {
        return value(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE WDATE = ? AND TR_DATE IS NULL AND PARTY_CD = ?")
                         .arg(table(tables::PARTYTRN)),
                     {k12, QString::fromLatin1(party)})
            .toLongLong();
    };
    EXPECT_GT(reversalNumber("MC1"), reversalNumber("C1")) << "the control account's reversal draws the higher number";
    // Every line under a number of its own.
    EXPECT_EQ(
        count(tables::PARTYTRN, QStringLiteral("WDATE = ?"), {k12}),
        value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE WDATE = ?").arg(table(tables::PARTYTRN)),
              {k12})
            .toLongLong());
    EXPECT_EQ(dayMark(k12), QStringLiteral("OK"));

    // Both kinds on one day, apart: the additional margin dated by the reversal date, DAYTASK untouched.
    db().execute(QStringLiteral("UPDATE %1 SET MARGPOST = 'KEEP' WHERE DDATE = ?").arg(table(tables::DAYTASK)), {k12});
    ASSERT_EQ(post(request(k12, k11, CommodityMarginKind::Additional)).end, MarginPostingResult::End::Committed);
    EXPECT_EQ(nets("F&OADMG"), (QStringList{"C1|-500.00", "MC1|500.00"}));
    EXPECT_EQ(count(tables::PARTYTRN,
                    QStringLiteral("BILLNO = 'F&OADMG' AND WDATE = ? AND TR_DATE = ? AND VALUE_DATE = ? AND "
                                   "(NARR = 'Daily Additional Margin-MCX' OR NARR = 'CLNT:C1')"),
                    {k12, k11, k11}),
              4);
    // A daily posting would have written OK over KEEP, so finding KEEP shows that the additional
    // kind leaves the mark alone.
    EXPECT_EQ(dayMark(k12), QStringLiteral("KEEP"));

    // "Delete Only" takes one kind's day back out, lines and mark.
    CommodityMarginRequest remove = request(k12, {});
    // Deleting needs neither a control account nor a reversal date; a posting with either one
    // missing is refused.
    remove.deleteOnly = true;
    remove.controlAccount.clear();
    const MarginPostingResult deleted = post(remove);
    EXPECT_EQ(deleted.end, MarginPostingResult::End::Deleted);
    EXPECT_EQ(deleted.message.text, QStringLiteral("Margin Posting Cancelled!"));
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("WDATE = ? AND BILLNO = 'F&OMarg'"), {k12}), 0);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("WDATE = ? AND BILLNO = 'F&OADMG'"), {k12}), 4);
    EXPECT_TRUE(dayMark(k12).isEmpty());
    // The deleted lines include the 12th's reversal of the 11th, so the 900 of the 11th stands
    // again.
    EXPECT_EQ(nets(), (QStringList{"C1|-900.00", "MC1|900.00"}));

    // "Include MTM Value" unticked: the reversal and the mark alone.
    CommodityMarginRequest reverseOnly = request(k12, k11);
    reverseOnly.includeMtm = false;
    ASSERT_EQ(post(reverseOnly).end, MarginPostingResult::End::Committed);
    // Only the 900 is taken back; the 1150 and the 160 are not posted. MA2 is absent rather than
    // zero because it has no lines at all.
    EXPECT_EQ(nets(), (QStringList{"C1|0.00", "MC1|0.00"}));
    EXPECT_EQ(dayMark(k12), QStringLiteral("OK"));
}

// Older data holds C2's settings twice: each of his margin rows posts once
// to the account they name.
TEST_F(CommodityMarginPostingTest, TwinSettingsRowsPostAClientsMarginOnce) {
    // If each settings row brought the margin rows along again, MA2 would show 320 and MC1 1470.
    // The 11th is not posted in this test, so there is nothing to reverse.
    twinSettingsRow(QStringLiteral("C2"), QStringLiteral("MCX"));
    ASSERT_EQ(post(request(k12, k11)).end, MarginPostingResult::End::Committed);
    EXPECT_EQ(nets(), (QStringList{"C1|-1150.00", "MA2|-160.00", "MC1|1310.00"}));
}

TEST_F(CommodityMarginPostingTest, AmountsOfEachExchangeAndADayReversedOnItself) {
    // On NCDEX the amount is INITMARGIN plus MTMVALUE, 400 - 50 = 350. The MARGIN of 999 would
    // show up at once if it were used instead.
    daily(k13, "C1", {{"INITMARGIN", 400}, {"MTMVALUE", -50}, {"MARGIN", 999}}, "NCDEX");
    CommodityMarginRequest ncdex = request(k13, k13);
    ncdex.exchange = QStringLiteral("NCDEX");
    ASSERT_EQ(post(ncdex).end, MarginPostingResult::End::Committed);
    // One debit of 350 is C1's margin, the other is MC1's side of the reversal.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("EXCHANGE = 'NCDEX' AND DEBIT = 350")), 2)
        << "NCDEX: initial margin and MTM; the day's lines reversed after they were written";
    EXPECT_EQ(nets(), (QStringList{"C1|0.00", "MC1|0.00"}));
    daily(k13, "C2", {{"MARGIN", 10}}, "MCX");  // MTM left empty counts nothing
    // The 12th was never posted here; a reversal date without lines does not stop the posting.
    ASSERT_EQ(post(request(k13, k12)).end, MarginPostingResult::End::Committed);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("EXCHANGE = 'MCX' AND PARTY_CD = 'MA2' AND DEBIT = 10")), 1);
}

// Every refusal comes before anything is written.
TEST_F(CommodityMarginPostingTest, RefusalsWriteNothing) {
    ASSERT_EQ(post(request(k11, k10)).end, MarginPostingResult::End::Committed);
    daily(k13, nullptr, {{"MARGIN", 5}});
    // The codes go in as X9 and then X8, while the message has to list X8 first.
    insert(tables::FOMARGIN, {{"WDATE", k10}, {"EXCHANGE", "MCX"}, {"CLIENTCD", "X9"}, {"MARGIN", 5}});
    insert(tables::FOMARGIN, {{"WDATE", k10}, {"EXCHANGE", "MCX"}, {"CLIENTCD", "X8"}, {"MARGIN", 5}});
    struct Case {
        const char* why;
        CommodityMarginRequest request;
        const char* message;
    };
    // Each of these starts from a request for the 12th like the one that commits at the end of
    // this test, so the one field changed is what causes the refusal.
    CommodityMarginRequest nse = request(k12, k11), noControl = request(k12, k11), unknown = request(k12, k11),
                           noReversal = request(k12, {});
    nse.exchange = QStringLiteral("NSE");
    noControl.controlAccount.clear();
    unknown.controlAccount = QStringLiteral("ZZ");
    const Case cases[] = {
        {"posted already", request(k11, k10), "Validate:Margin Already Posted for this Date!"},
        {"a row without a client code", request(k13, k12), "Validate:Blank Client Codes Exists!"},
        {"codes the client master lacks", request(k10, k11), "Validate:Client Codes not in Client Master: X8, X9"},
        {"MG13 of another exchange", nse, "Validate:Margin Posting(MG13) is for MCX and NCDEX only!"},
        {"no control account", noControl, "Message:Control A/c is Missing!"},
        {"a control code that is no account", unknown, "Validate:Invalid Control A/c!"},
        {"no reversal date", noReversal, "Message:Reverse Margin Date is Missing!"},
    };
    // The 11th is already in the ledger, so the count must stay where it is rather than be zero.
    const qint64 lines = count(tables::PARTYTRN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const MarginPostingResult r = post(c.request);
        EXPECT_EQ(r.end, MarginPostingResult::End::Refused);
        EXPECT_EQ(r.message.title + ':' + r.message.text, QString::fromLatin1(c.message));
        EXPECT_EQ(count(tables::PARTYTRN), lines);
    }
    EXPECT_TRUE(dayMark(k12).isEmpty());

    // The books of a locked date are closed to either kind.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)),
                 {k12});
    // With the lock at the 12th, the 12th itself is closed. Once the lock is moved back to the
    // 11th, the 12th posts even though the day it reverses is locked.
    for (CommodityMarginKind kind : {CommodityMarginKind::Daily, CommodityMarginKind::Additional}) {
        const MarginPostingResult r = post(request(k12, k11, kind));
        EXPECT_EQ(r.end, MarginPostingResult::End::Refused);
        EXPECT_EQ(r.message.title + ':' + r.message.text, QStringLiteral("Validate:") + kDataLockedMessage);
        EXPECT_EQ(count(tables::PARTYTRN), lines);
    }
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)),
                 {k11});
    EXPECT_EQ(post(request(k12, k11)).end, MarginPostingResult::End::Committed);
}

// A failure part-way rolls the day back: no lines, no mark.
TEST_F(CommodityMarginPostingTest, AFailurePartWayLeavesTheDayAsItWas) {
    // A debit of 10 with no credit to match, under the BILLNO that a reversal picks up. Taking
    // back the 11th would leave one side short by 10, which ends the posting as Failed and not as
    // Refused.
    insert(tables::PARTYTRN, {{"PARTY_CD", "C1"},
                              {"WDATE", k11},
                              {"EXCHANGE", "MCX"},
                              {"BILLNO", "F&OMarg"},
                              {"NARR", "typed by hand"},
                              {"DEBIT", 10},
                              {"CREDIT", 0},
                              {"CONTROLNO", 1}});
    const MarginPostingResult r = post(request(k12, k11));
    EXPECT_EQ(r.end, MarginPostingResult::End::Failed) << "its reversal would not balance";
    // Every line under a number of its own.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("WDATE = ?"), {k12}), 0);
    EXPECT_TRUE(dayMark(k12).isEmpty());
}

// Killed at any write, the posting leaves the 11th as it stood or the 12th
// posted whole over it, its day marked with it; the books balance either way.
TEST_F(CommodityMarginPostingTest, AKilledPostingLeavesNothingHalfPosted) {
    // Posted once, outside the loop: a killed child must leave the 11th untouched, so the next
    // round can start without any clean-up.
    ASSERT_EQ(post(request(k11, k10)).end, MarginPostingResult::End::Committed);
    const QStringList earlier = nets();
    const QStringList posted{"C1|-1150.00", "MA2|-160.00", "MC1|1310.00"};
    // Signed total of the whole ledger in paise. An entry with one side missing makes it differ
    // from zero.
    const auto balance = [&] {
        return value(QStringLiteral("SELECT %1 FROM %2").arg(balancePaiseSql(db().dialect()), table(tables::PARTYTRN)))
            .toLongLong();
    };
    // Each round lets the child get one write further. The loop ends once a round finds the 12th
    // posted, whether the child ran through or was killed after its commit; the limit of 500 stops
    // it if that never happens.
    for (int point = 1;; ++point) {
        ASSERT_LT(point, 500) << "the posting never ran to its end";
        // The name and the key "source" must match what dyingPosting registers and reads.
        const bool killed = test::runKilledAt("commodity-margin-posting", point,
                                              {{QStringLiteral("source"), database.dataSourceText()}});
        const QStringList now = nets();
        ASSERT_EQ(balance(), 0) << "killed at write " << point;
        // Once committed, a later kill (a checkpoint) leaves it committed.
        if (!killed || now == posted) {
            EXPECT_EQ(now, posted) << "killed at write " << point;
            EXPECT_EQ(dayMark(k12), QStringLiteral("OK"));
            break;
        }
        // Before the commit both the nets and the mark must be the old ones. These are ASSERTs
        // because the next round builds on this ledger.
        ASSERT_EQ(now, earlier) << "killed at write " << point;
        ASSERT_TRUE(dayMark(k12).isEmpty()) << "killed at write " << point;
    }
}

TEST_F(CommodityMarginPostingTest, ASecondWorkstationWaitsForTheFirst) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "the lock is the database's own write lock";
    // A second connection plays the other workstation and keeps its transaction open while post()
    // runs. `running` is declared after `other`, so it is destroyed before the connection it
    // refers to.
    auto other = database.connect();
    db::Transaction running(*other);
    // The lock is keyed by exchange, here the same MCX the posting asks for.
    ASSERT_TRUE(other->dialect().tryLock(*other, marginPostingLock(QStringLiteral("MCX"))));
    const MarginPostingResult r = post(request(k12, k11));
    EXPECT_EQ(r.end, MarginPostingResult::End::Refused);
    EXPECT_EQ(r.message.text, QStringLiteral("Margin Posting of MCX is in progress on another workstation!"));
    EXPECT_EQ(count(tables::PARTYTRN), 0);
}

// The window proposes the exchange's control account and, on entering the
// reversal date, its previous working day; Start posts the kind chosen.
TEST_F(CommodityMarginPostingTest, TheWindowPostsTheKindChosen) {
    // This has to precede the window, whose control account is expected to be filled in as soon as
    // it is built. Without a WHERE it applies to every exchange's row.
    db().execute(QStringLiteral("UPDATE %1 SET CODLYMARGINCONTROL = 'MC1'").arg(table(tables::CUPARA)));
    session.exchanges = {"MCX", "NCDEX"};
    session.currentExchange = "MCX";
    marpos window(session);
    EXPECT_EQ(window.Text3->text(), QStringLiteral("MC1"));
    window.Text1->setText(QStringLiteral("12-03-2008"));
    // setText does not move the focus, so the handler is called by hand. It works from the margin
    // date, which must already be in Text1.
    window.Text2_GotFocus();
    EXPECT_EQ(window.Text2->text(), QStringLiteral("11-03-2008"));
    window.Combo1->setCurrentText(QStringLiteral("Additional"));
    window.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting successfully completed"));
    EXPECT_EQ(nets("F&OADMG"), (QStringList{"C1|-500.00", "MC1|500.00"}));
    // No line under the daily BILLNO shows that the choice in Combo1 decided the kind posted.
    EXPECT_TRUE(nets().isEmpty());
}

}  // namespace
