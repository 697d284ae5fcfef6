/*
 * Posts a cycle's interest to the ledger, posts it again, deletes it, and reads the lines back by
 * their bill number, PEN/0001/client. A test gives clients a balance with `owing`, passes a
 * calculation request and a posting request to `postRun`, and compares amounts, sides, tax
 * accounts and serials. No calculation has to run first: the posting works out its own
 * client-days. Much of the file is about what a second posting or a deletion may touch, since the
 * same cycle can hold lines of other exchanges, groups, branches and clients.
 */
#include "InterestFixture.h"
#include "accounts/interest/InterestPosting.h"
#include "accounts/interest/InterestReports.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

const QDate kDay(2024, 7, 1);

class InterestPostingTest : public test::InterestFixture {
protected:
    // Both exchanges get the same financial year, April 2024 to March 2025, because a posting date
    // outside it is refused.
    InterestPostingTest() {
        for (const char* exchange : {"NSE", "MCX"})
            db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ? WHERE EXCHANGE = ?")
                             .arg(session.table(tables::CUPARA)),
                         {QDate(2024, 4, 1), QDate(2025, 3, 31), QString::fromLatin1(exchange)});
        account("INTT", "INTEREST RECEIVED", "Revenue", "Interest");
        // A tax account is named by the tax and the dealing state, which is the state of the
        // client's branch. IGST-24 is not opened here, and the test of the missing tax account
        // relies on that.
        for (const char* head : {"CGST-27", "SGST-27", "IGST-27", "CGST-24", "SGST-24"})
            account(head, head, "Current Liabilities", "Duties and Taxes");
        for (const char* exchange : {"NSE", "MCX"})
            for (const char* type : {"CGST", "SGST"})
                insert(tables::STAXMST, {{"EXCHANGE", exchange},
                                         {"TAXTYPE", type},
                                         {"TAXPER", 9},
                                         {"DATEFROM", QDate(2024, 4, 1)},
                                         {"DATETO", QDate(2025, 3, 31)}});
        insert(tables::BRANCHMST, {{"CODE", "MUM"}, {"STCODE", "27"}});
        insert(tables::BRANCHMST, {{"CODE", "AHD"}, {"STCODE", "24"}});
    }
    // A client of Mumbai owing `balance` since before the cycle: -365,000 at
    // 10 % is 100 of interest a day.
    void owing(const QString& code, double balance, const QVariant& branch = QStringLiteral("MUM"),
               const QVariant& state = QStringLiteral("27"), const QString& exchange = QStringLiteral("NSE")) {
        // The client is entered once. A second call for the same code adds a movement alone, so
        // one client can owe on two exchanges, and a client entered beforehand keeps his own
        // branch.
        if (!value(QStringLiteral("SELECT 1 FROM %1 WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)), {code})
                 .isValid())
            client(code, branch, state);
        move(code, kDay.addDays(-3), balance, {}, exchange);
    }
    // A cycle of 1 July alone, so a posted sum is one day's interest. Credit balances are charged
    // as well, so clients who are owed money get lines too.
    accounts::InterestRequest oneDay(bool taxes = true) const {
        accounts::InterestRequest r = july();
        r.to = kDay;
        r.taxes = taxes;
        r.creditBalances = true;
        return r;
    }
    // The fields are text, as typed on a screen. 15 July lies after the one-day cycle but inside
    // the whole month that `july` gives.
    accounts::InterestPostingRequest posting(const QString& minimum = QStringLiteral("0")) const {
        return {QStringLiteral("15-07-2024"), QStringLiteral("Interest"), QStringLiteral("INTT"), minimum};
    }
    accounts::InterestPostingResult postRun(const accounts::InterestRequest& r,
                                            const accounts::InterestPostingRequest& p) {
        return accounts::postInterest(session, r, p);
    }
    accounts::InterestPostingResult postRun(const accounts::InterestRequest& r) { return postRun(r, posting()); }
    // The cycle's lines of a client: account, debit, credit, BROK, TRNSLNO,
    // ETAX_CLIENT, GSTNO, GSTBILLNO.
    QStringList linesOf(const QString& code, const QString& exchange = QStringLiteral("NSE")) {
        // The client's own line has TRNSLNO 1 and the opposite lines have 2, so value(0) of the
        // result is the client's line and the rest follow by account code.
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, BROK, TRNSLNO, ETAX_CLIENT, GSTNO, GSTBILLNO "
                                   "FROM %1 WHERE BILLNO = ? AND EXCHANGE = ? ORDER BY TRNSLNO, PARTY_CD")
                        .arg(table(tables::PARTYTRN)),
                    {QStringLiteral("PEN/0001/") + code, exchange});
    }
    // The slash after 0001 keeps out bills that merely begin with the same digits, such as
    // PEN/00012-JUL24. An empty exchange counts the lines of all exchanges.
    qint64 cycleLines(const QString& exchange = {}) {
        return exchange.isEmpty()
                   ? count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'PEN/0001/%'"))
                   : count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'PEN/0001/%' AND EXCHANGE = ?"), {exchange});
    }
};

TEST_F(InterestPostingTest, ChargedAndAllowedInterestPostWithTheirTaxesOnEitherSide) {
    owing("P1", -365000);
    owing("P2", 365000);
    const auto done = postRun(oneDay());
    // P1 owes 100 of interest and 9 each of CGST and SGST, so he is debited 118; for P2, who is in
    // credit, each line changes sides. BROK on the tax lines holds the interest they were worked
    // out on, and ETAX_CLIENT names the client on the lines of other accounts.
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    EXPECT_EQ(done.message.text, "Interest Posted Successfully.");
    EXPECT_EQ(linesOf("P1"), (QStringList{"P1|118|0|0|1|~|1|PED27JUL24/1", "CGST-27|0|9|100|2|P1|1|PED27JUL24/1",
                                          "INTT|0|100|0|2|P1|1|PED27JUL24/1", "SGST-27|0|9|100|2|P1|1|PED27JUL24/1"}));
    EXPECT_EQ(linesOf("P2"), (QStringList{"P2|0|118|0|1|~|2|PED27JUL24/2", "CGST-27|9|0|100|2|P2|2|PED27JUL24/2",
                                          "INTT|100|0|0|2|P2|2|PED27JUL24/2", "SGST-27|9|0|100|2|P2|2|PED27JUL24/2"}));
    // DISTINCT folds the four lines of the bill into two that differ in the narration alone. The
    // posting date also serves as the value date.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT NARR, WDATE, VALUE_DATE, SEGMENT, SETTNO, POSTED, TRN_TYPE, "
                                  "TRN_FLAG, QTY, RATE, MKT_RATE, STAX, SBILLNO, USERID FROM %1 WHERE BILLNO = ? "
                                  "ORDER BY NARR")
                       .arg(table(tables::PARTYTRN)),
                   {QStringLiteral("PEN/0001/P1")}),
              (QStringList{"Interest( From 01-07-2024 To 01-07-2024)|2024-07-15 00:00:00|2024-07-15 00:00:00|NSE-SX|N|"
                           "Y|V|V|0|0|0|0|PEN/0001/P1|~",
                           "P1-CLIENT P1(01-07-2024 To 01-07-2024)|2024-07-15 00:00:00|2024-07-15 00:00:00|NSE-SX|N|Y|"
                           "V|V|0|0|0|0|PEN/0001/P1|~"}));
    // One control number holds the lines of a client's bill together.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE BILLNO = ?").arg(table(tables::PARTYTRN)),
              {QStringLiteral("PEN/0001/P1")})
            .toInt(),
        1);

    const auto again = postRun(oneDay(false));
    ASSERT_EQ(again.outcome, Outcome::Done);
    EXPECT_EQ(linesOf("P1"), (QStringList{"P1|100|0|0|1|~|1|PED27JUL24/1", "INTT|0|100|0|2|P1|1|PED27JUL24/1"}))
        << "\"N\": the client and the control account alone, the earlier lines replaced, the serial reused";
}

TEST_F(InterestPostingTest, TheMinimumCountsTheInterestAloneEitherWay) {
    // 182500 at 10 % over 365 days is exactly 50.00 and meets a minimum of 50. The other two miss
    // it by one paisa, one on each side, as the sign does not count.
    owing("M1", -182500);    // -50.00
    owing("M2", -182463.5);  // -49.99
    owing("M3", 182463.5);   // +49.99
    // The first posting has no minimum and writes two lines for each of the three clients, which
    // gives the next one something to remove.
    ASSERT_EQ(postRun(oneDay(false)).outcome, Outcome::Done);
    EXPECT_EQ(cycleLines(), 6);
    const auto done = postRun(oneDay(false), posting(QStringLiteral("50")));
    ASSERT_EQ(done.outcome, Outcome::Done);
    EXPECT_EQ(linesOf("M1").size(), 2);
    EXPECT_EQ(cycleLines(), 2) << "the skipped clients' earlier lines go all the same";
    const auto letters = postRun(oneDay(false), posting(QStringLiteral("abc")));
    EXPECT_EQ(letters.minimum, "0") << "no number: 0, every client posted";
    EXPECT_EQ(cycleLines(), 6);
}

TEST_F(InterestPostingTest, GstSerialsFollowTheMonthsHighestPerDealingStateAndAnEmptyStateIsItsOwn) {
    // A line from elsewhere with serial 11 in July for dealing state 27. It has no bill number of
    // the cycle, so re-posting leaves it in place, and state 27 goes on from 12 in both rounds
    // while state 24 starts at 1.
    insert(tables::PARTYTRN, {{"PARTY_CD", "OLD"},
                              {"WDATE", QDate(2024, 7, 2)},
                              {"GSTBILLNO", "PED27JUL24/11"},
                              {"DEALING_STATECD", "27"},
                              {"GSTNO", 11},
                              {"EXCHANGE", "NSE"}});
    owing("A1", -365000);
    owing("A2", -365000);
    owing("B1", -365000, QStringLiteral("AHD"), QStringLiteral("24"));
    // Without a branch there is no dealing state: no GST is added to the 100 and the bill number
    // has no state digits.
    owing("E1", -365000, QVariant(), QVariant());
    owing("E2", -365000, QVariant(), QVariant());
    // The second round replaces the lines of the first. If those still counted when the serials
    // are given out, A1 would get 14 instead of 12.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(postRun(oneDay()).outcome, Outcome::Done);
        EXPECT_EQ(linesOf("A1").value(0), "A1|118|0|0|1|~|12|PED27JUL24/12");
        EXPECT_EQ(linesOf("A2").value(0), "A2|118|0|0|1|~|13|PED27JUL24/13");
        EXPECT_EQ(linesOf("B1").value(0), "B1|118|0|0|1|~|1|PED24JUL24/1");
        EXPECT_EQ(linesOf("E1").value(0), "E1|100|0|0|1|~|1|PEDJUL24/1") << "round " << round;
        EXPECT_EQ(linesOf("E2").value(0), "E2|100|0|0|1|~|2|PEDJUL24/2")
            << "without a dealing state: a serial of their own, reused on a re-post";
    }
}

}  // namespace

namespace {

TEST_F(InterestPostingTest, EachCheckRefusesInOrderWithItsTextAndWritesNothing) {
    owing("C1", -365000);
    // The order of the checks shows in cases that break more than one rule. Six of them fail for
    // another reason and have no cycle either, yet their own text appears, so the cycle is looked
    // at after those checks. 15-04-2025 is both locked and outside the year, and the lock is
    // reported.
    const struct {
        const char* name;
        accounts::InterestPostingRequest posting;
        bool cycle;
        QDate lockedTo;
        const char* title;
        const char* text;
        const char* focus;
    } cases[] = {
        {"no date", {"", "Interest", "INTT", "0"}, false, {}, "", "Invalid Or Blank Posting Date", "Text7"},
        {"no day", {"32-07-2024", "Interest", "INTT", "0"}, false, {}, "", "Invalid Or Blank Posting Date", "Text7"},
        {"blank narration", {"15-07-2024", "  ", "INTT", "0"}, false, {}, "", "Narration should not Balank.", "Text8"},
        {"no control account",
         {"15-07-2024", "Interest", "", "0"},
         false,
         {},
         "",
         "Invalid Or Blank Contra Code",
         "Text6"},
        {"unknown account", {"15-07-2024", "Interest", "NOSUCH", "0"}, false, {}, "Validate", "Invalid Code!", "Text6"},
        {"a locked date outside the year shows the lock",
         {"15-04-2025", "Interest", "INTT", "0"},
         false,
         QDate(2025, 4, 30),
         "Validate",
         "Data is Locked for this date! Contact ADMIN to Release Lock ",
         ""},
        {"outside the year",
         {"15-03-2024", "Interest", "INTT", "0"},
         true,
         {},
         "Validate",
         "Posting Date should be in Financial Year!",
         ""},
        {"no cycle, every other check first",
         {"15-07-2024", "Interest", "INTT", "0"},
         false,
         {},
         "",
         "No Interest Cycle Selected.",
         ""},
    };
    for (const auto& c : cases) {
        // A fresh request for each case, so a cycle number cleared for one does not stay cleared
        // for the next.
        accounts::InterestRequest r = oneDay();
        if (!c.cycle)
            r.cycleNo.clear();
        // Written for every case, with a typed null where there is no lock, so that the lock of
        // one case does not reach the following ones.
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ?").arg(table(tables::CUPARA)),
                     {c.lockedTo.isValid() ? QVariant(c.lockedTo) : QVariant(QMetaType(QMetaType::QDate))});
        const auto refused = postRun(r, c.posting);
        EXPECT_EQ(refused.outcome, Outcome::Refused) << c.name;
        EXPECT_EQ(refused.message.title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(refused.message.text, QString::fromLatin1(c.text)) << c.name;
        // The focus names the box to go back to and is empty where the refusal points to none.
        EXPECT_EQ(refused.focus, QString::fromLatin1(c.focus)) << c.name;
    }
    EXPECT_EQ(cycleLines(), 0);
}

// Posted on the 15th of the cycle it charges: posting it again works the
// cycle out without the lines it replaces, not on its own interest.
TEST_F(InterestPostingTest, ARepostInsideTheCycleGivesTheBooksOfOnePosting) {
    owing("R1", -365000);
    owing("R2", 365000);
    // The whole of July: 31 days at 100 make 3100, each tax 31 times 9 or 279, and the client's
    // debit 3658.
    accounts::InterestRequest r = july();
    r.taxes = true;
    r.creditBalances = true;
    ASSERT_EQ(postRun(r).outcome, Outcome::Done);
    EXPECT_EQ(linesOf("R1"),
              (QStringList{"R1|3658|0|0|1|~|1|PED27JUL24/1", "CGST-27|0|279|3100|2|R1|1|PED27JUL24/1",
                           "INTT|0|3100|0|2|R1|1|PED27JUL24/1", "SGST-27|0|279|3100|2|R1|1|PED27JUL24/1"}));
    const QStringList once = linesOf("R1") + linesOf("R2");
    // Were the first posting's 3658 counted in the balance, R1 would owe 368658 from the 15th and
    // be charged 101.00 a day, so the lines would differ from the first time.
    ASSERT_EQ(postRun(r).outcome, Outcome::Done);
    EXPECT_EQ(linesOf("R1") + linesOf("R2"), once);
}

TEST_F(InterestPostingTest, PostingAnExchangeReplacesItsOwnLinesAndLeavesTheOthers) {
    owing("X1", -365000);
    owing("X1", -365000, {}, {}, QStringLiteral("MCX"));
    // The two requests differ in the exchange alone. Both use cycle 0001 and the same client, so
    // their lines carry the same bill number and the exchange is what keeps them apart.
    accounts::InterestRequest nse = oneDay(false), mcx = oneDay(false);
    mcx.exchange = QStringLiteral("MCX");
    ASSERT_EQ(postRun(nse).outcome, Outcome::Done);
    ASSERT_EQ(postRun(mcx).outcome, Outcome::Done);
    ASSERT_EQ(postRun(nse).outcome, Outcome::Done);
    EXPECT_EQ(cycleLines(QStringLiteral("NSE")), 2);
    EXPECT_EQ(cycleLines(QStringLiteral("MCX")), 2) << "posting NSE again leaves MCX's interest";
    // Debits and credits have to cancel out within each exchange, not just over the whole cycle.
    const auto sums = rows(QStringLiteral("SELECT EXCHANGE, SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE BILLNO LIKE "
                                          "'PEN/%' GROUP BY EXCHANGE ORDER BY EXCHANGE")
                               .arg(table(tables::PARTYTRN)));
    EXPECT_EQ(sums, (QStringList{"MCX|0", "NSE|0"}));
    // The second deletion finds nothing left and reports the same success.
    for (int i = 0; i < 2; ++i) {
        const RunResult deleted = accounts::deleteInterestPosting(session, nse);
        EXPECT_EQ(deleted.message.text, "Entry Deleted Successfully.");
    }
    EXPECT_EQ(cycleLines(QStringLiteral("NSE")), 0);
    EXPECT_EQ(cycleLines(QStringLiteral("MCX")), 2);
    accounts::InterestRequest none = nse;
    none.cycleNo.clear();
    EXPECT_EQ(accounts::deleteInterestPosting(session, none).message.text, "Interest Cycle Not Selected.");
}

TEST_F(InterestPostingTest, DeletionTakesTheRunsClientsByTheBillsTailNeverByAnAccountCode) {
    // By its code the control account falls between K005 and K006, inside the range deleted below.
    // Chosen by account code, the interest lines of K011, K012 and HOX would go as well, and their
    // entries would no longer balance.
    account("K005A", "INTEREST IN RANGE", "Revenue", "Interest");
    // K001 to K006 have no branch and K007 to K012 belong to Mumbai, which the deletion by branch
    // below tells apart.
    for (int i = 1; i <= 12; ++i)
        owing(QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')), -365000,
              i <= 6 ? QVariant() : QVariant(QStringLiteral("MUM")));
    insert(tables::CUPARTYMST, {{"PAR_CODE", "HOX"},
                                {"PAR_NAME", "HEAD OFFICE CLIENT"},
                                {"GROUPCODE", "Sundry Debtors/Creditors"},
                                {"BRANCHIND", "HO"}});
    // HOX is already in the client master, so this adds his balance and leaves his branch HO as it
    // is.
    owing("HOX", -365000);
    // A penalty bill of client 00012 begins with the cycle's digits.
    post(kDay, {line("K001", "NSE", 10, 0, QStringLiteral("PEN/00012-JUL24")),
                line("BANK", "NSE", 0, 10, QStringLiteral("PEN/00012-JUL24"))});
    accounts::InterestRequest r = oneDay(false);
    accounts::InterestPostingRequest p = posting();
    p.controlAccount = QStringLiteral("K005A");
    ASSERT_EQ(postRun(r, p).outcome, Outcome::Done);
    // Thirteen clients with two lines each; the penalty bill is not counted.
    ASSERT_EQ(cycleLines(), 26);
    accounts::InterestRequest range = r;
    range.clientFrom = QStringLiteral("K001");
    range.clientTo = QStringLiteral("K010");
    accounts::deleteInterestPosting(session, range);
    // Ten of the thirteen clients lie between K001 and K010, so twenty lines go.
    EXPECT_EQ(cycleLines(), 6) << "K011, K012 and HOX keep both their lines";
    EXPECT_EQ(linesOf("K011").size(), 2);
    // The penalty bill is K001's, a client in the range, but the cycle number in it does not end
    // at a slash, so it is not a posting of cycle 0001.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'PEN/00012-JUL24'")), 2);
    // Brings back all 26 lines, so that the deletion by branch starts from the full posting.
    ASSERT_EQ(postRun(r, p).outcome, Outcome::Done);
    accounts::InterestRequest head = r;
    // HO stands for clients without a branch as well as for those entered under it: seven clients
    // and fourteen lines go, and K007 to K012 keep twelve.
    head.branch = QStringLiteral("HO");
    accounts::deleteInterestPosting(session, head);
    EXPECT_EQ(cycleLines(), 12) << "HO takes the six clients without a branch and HOX";
    EXPECT_TRUE(linesOf("K001").isEmpty());
    EXPECT_TRUE(linesOf("HOX").isEmpty());
    EXPECT_EQ(linesOf("K007").size(), 2);
}

TEST_F(InterestPostingTest, ARepostOfAGroupReplacesOnlyThePostingsItWrites) {
    owing("G1", -365000);
    owing("G2", -365000);
    db().execute(
        QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'GRP' WHERE PAR_CODE = 'G1'").arg(table(tables::CUPARTYMST)));
    // Posted for everybody first, so that G2 has lines which the posting for the group could
    // wrongly take away.
    ASSERT_EQ(postRun(oneDay(false)).outcome, Outcome::Done);
    accounts::InterestRequest group = oneDay(false);
    group.groupClient = QStringLiteral("GRP");
    ASSERT_EQ(postRun(group).outcome, Outcome::Done);
    EXPECT_EQ(linesOf("G1").size(), 2);
    EXPECT_EQ(linesOf("G2").size(), 2) << "the group of the client master, as the run reads it";
}

TEST_F(InterestPostingTest, TaxAccountsAreThePostingExchangesAndAMissingOneRefusesBeforeAnythingGoes) {
    // The fixture sets the service tax rate to 0, so MCX gets 15 % here, in force since long
    // before the cycle. T1 has no branch and no state, hence no GST: 100 of interest and 15 of tax
    // make 115.
    db().execute(QStringLiteral("UPDATE %1 SET STAXCD = ?, STAXPER = 15, NEWSTAXDATE = ? WHERE EXCHANGE = ?")
                     .arg(table(tables::CUPARA)),
                 {QStringLiteral("STAXMCX"), QDate(2000, 1, 1), QStringLiteral("MCX")});
    // NSE names a different account, so the STAXMCX line below shows that the parameters are read
    // from the exchange being posted.
    db().execute(QStringLiteral("UPDATE %1 SET STAXCD = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                 {QStringLiteral("STAXNSE"), QStringLiteral("NSE")});
    account("STAXMCX", "SERVICE TAX MCX", "Current Liabilities", "Duties and Taxes");
    owing("T1", -365000, {}, {}, QStringLiteral("MCX"));
    accounts::InterestRequest mcx = oneDay();
    mcx.exchange = QStringLiteral("MCX");
    ASSERT_EQ(postRun(mcx).outcome, Outcome::Done);
    EXPECT_EQ(linesOf("T1", QStringLiteral("MCX")),
              (QStringList{"T1|115|0|0|1|~|1|PEDJUL24/1", "INTT|0|100|0|2|T1|1|PEDJUL24/1",
                           "STAXMCX|0|15|0|2|T1|1|PEDJUL24/1"}));
    // With the account gone the posting is refused. The three lines of the earlier posting are
    // still there, so the accounts are checked before the old lines are deleted.
    db().execute(QStringLiteral("UPDATE %1 SET STAXCD = NULL WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                 {QStringLiteral("MCX")});
    const auto refused = postRun(mcx);
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.text, "Control A/c for STAX is Missing in Parameters!");
    EXPECT_EQ(cycleLines(QStringLiteral("MCX")), 3) << "nothing deleted";
    // A client of state 07 at a branch of state 24 needs IGST under the branch's state, and that
    // account was not opened. The message names the account it looked for.
    owing("T2", -365000, QStringLiteral("AHD"), QStringLiteral("07"));
    const auto noHead = postRun(oneDay());
    EXPECT_EQ(noHead.message.text, "Account IGST-24 is not in the client master");
}

// A balance crossing zero with credit balances charged: the day's interest
// takes both signs, and a tax's rounded sum the other sign than the
// interest's (+0.17, +0.17, -0.35: interest -0.01, each GST +0.01).
TEST_F(InterestPostingTest, ATaxOfTheOtherSignPostsOnItsOwnSideAndTheEntryBalances) {
    client("Z1", QStringLiteral("MUM"), QStringLiteral("27"));
    // 620.50 in credit earns 0.17 on each of the first two days. The movement of the 3rd turns the
    // balance to -1277.50, which costs 0.35.
    move("Z1", kDay.addDays(-3), 620.5);
    move("Z1", kDay.addDays(2), -1898);
    accounts::InterestRequest r = oneDay();
    r.to = kDay.addDays(2);
    const auto done = postRun(r);
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    // Each day's tax is rounded before it is summed: 0.02, 0.02 and -0.03 make +0.01. The client's
    // total is -0.01 + 0.01 + 0.01, a credit of 0.01, and both sides of the entry come to 0.02.
    // BROK holds the interest without its sign.
    EXPECT_EQ(linesOf("Z1"),
              (QStringList{"Z1|0|0.01|0|1|~|1|PED27JUL24/1", "CGST-27|0.01|0|0.01|2|Z1|1|PED27JUL24/1",
                           "INTT|0|0.01|0|2|Z1|1|PED27JUL24/1", "SGST-27|0.01|0|0.01|2|Z1|1|PED27JUL24/1"}));
}

// Each client's lines carry the sums of his client-days, each day's
// interest and taxes rounded as stored, to the paisa: over a month at
// 12.5 % with GST, whatever the spans between his movements.
TEST_F(InterestPostingTest, EachClientPostsTheSumsOfHisDaysToThePaisa) {
    // The movements are placed at the edges of a span: before the cycle, on its first and last
    // day, within it and after it. S4 owes 14.60, which at 12.5 % is 0.005 a day, so his month
    // depends on how half a paisa is rounded.
    const struct {
        const char* code;
        std::vector<std::pair<int, double>> moves;  // day after the 1st of July, credit less debit
    } cases[] = {
        {"S1", {{-3, -1234.56}, {4, 700.13}, {17, -0.07}}},  // odd daily amounts over three spans
        {"S2", {{4, -98765.43}}},                            // the first movement on the fifth
        {"S3", {{-3, -5000}, {12, 9000.01}, {40, -3000}}},   // into credit, a movement after Date To
        {"S4", {{-3, -14.60}}},                              // a day's interest of exactly half a paisa
        {"S5", {{0, -3650}, {30, 3650}}},                    // movements on Date From and on Date To
    };
    for (const auto& c : cases) {
        client(QString::fromLatin1(c.code), QStringLiteral("MUM"), QStringLiteral("27"));
        for (const auto& [day, amount] : c.moves)
            move(QString::fromLatin1(c.code), kDay.addDays(day), amount);
    }
    accounts::InterestRequest r = july();
    r.rate = 12.5;
    r.taxes = true;
    r.creditBalances = true;
    const auto done = postRun(r);
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    const db::Dialect& d = db().dialect();
    // Rounding the sum to two places removes the traces of floating-point addition, so that the
    // two queries can be compared as text.
    const auto sum = [&](const QString& column) { return d.roundSql(QStringLiteral("SUM(%1)").arg(column), 2); };
    // The posting's own client-days, worked out again in its transaction.
    const QStringList days =
        rows(QStringLiteral("SELECT CODE, %1, %2, %3, %4 FROM %5 GROUP BY CODE HAVING %1 <> 0 ORDER BY CODE")
                 .arg(sum(QStringLiteral("INTT")), sum(QStringLiteral("COALESCE(CGST, 0)")),
                      sum(QStringLiteral("COALESCE(SGST, 0)")),
                      sum(QStringLiteral("INTT + COALESCE(CGST, 0) + COALESCE(SGST, 0)")),
                      accounts::interest::clientDays(session)));
    // The query leaves out clients whose interest sums to 0. Finding all five means that S4's half
    // paisa was rounded up to a whole one on his days, not down to nothing.
    ASSERT_EQ(days.size(), 5);
    // Credit less debit of the chosen accounts, with other lines counting as 0, so that one
    // grouped query gives interest, taxes and client total side by side.
    const auto line = [&](const QString& account) {
        return QStringLiteral("CASE WHEN PARTY_CD %1 THEN CREDIT - DEBIT ELSE 0 END").arg(account);
    };
    // ETAX_CLIENT is empty on the client's own line, so PARTY_CD takes its place and all the lines
    // of a bill fall into one group. The last column is what remains after the control and tax
    // accounts: the client's line.
    const QStringList posted =
        rows(QStringLiteral("SELECT COALESCE(ETAX_CLIENT, PARTY_CD) AS CODE, %1, %2, %3, %4 FROM %5 "
                            "WHERE BILLNO LIKE 'PEN/0001/%' GROUP BY COALESCE(ETAX_CLIENT, PARTY_CD) ORDER BY CODE")
                 .arg(sum(line(QStringLiteral("= 'INTT'"))), sum(line(QStringLiteral("= 'CGST-27'"))),
                      sum(line(QStringLiteral("= 'SGST-27'"))),
                      sum(line(QStringLiteral("NOT IN ('INTT', 'CGST-27', 'SGST-27')"))), table(tables::PARTYTRN)));
    QStringList expected;
    for (const QString& row : days) {
        // Part 0 is the code and part 4 the client's total, which already has the sign of the
        // ledger. Parts 1 to 3 change sign as text, and "0" stays as it is so that no "-0" arises.
        QStringList parts = row.split(QLatin1Char('|'));
        // The interest and its taxes are credited (debited when allowed),
        // their total debited to the client.
        for (int i = 1; i <= 3; ++i)
            parts[i] = parts[i].startsWith(QLatin1Char('-')) ? parts[i].mid(1)
                       : parts[i] == QLatin1String("0")      ? parts[i]
                                                             : QLatin1Char('-') + parts[i];
        expected << parts.join(QLatin1Char('|'));
    }
    EXPECT_EQ(posted, expected);
}

// Without collateral a posting sums its clients from the spans and leaves
// its year of client-days to them until something reads them: every reader
// then sees the rows, and the three forms, the same run's calculation wrote.
TEST_F(InterestPostingTest, ReadersAfterAPostingSeeTheClientDaysItsCalculationWrote) {
    client("V1", QStringLiteral("MUM"), QStringLiteral("27"));
    move("V1", kDay.addDays(-3), -1234.56);
    move("V1", kDay.addDays(4), 700.13);
    client("V2", QStringLiteral("AHD"), QStringLiteral("24"));  // another dealing state
    move("V2", kDay.addDays(9), -98765.43);                     // a first movement within the cycle
    client("V3", {}, {});                                       // no branch, no state
    move("V3", kDay.addDays(-3), -5000);
    move("V3", kDay.addDays(12), 9000.01);  // into credit
    // Takes every column of every client-day together with the text of the three reports, so a
    // difference in any of them shows in the comparison.
    const auto seen = [&] {
        QStringList out =
            rows(QStringLiteral("SELECT * FROM %1 ORDER BY CODE, DT").arg(accounts::interest::clientDays(session)));
        for (const auto form :
             {accounts::InterestForm::Detail, accounts::InterestForm::Summary, accounts::InterestForm::Consolidated})
            out << accounts::interestReport(session, form, QStringLiteral("01-07-2024"), QStringLiteral("31-07-2024"),
                                            QStringLiteral("12.5"))
                       ->text(accounts::kInterestText);
        return out;
    };
    // On the second pass the lines posted by the first, dated 15 July, are in the ledger.
    // Calculation and posting must both leave them out, or their client-days would not agree.
    for (const bool taxes : {true, false}) {
        accounts::InterestRequest r = july();
        r.rate = 12.5;
        r.taxes = taxes;
        r.creditBalances = true;
        calculate(r);
        const QStringList calculated = seen();
        accounts::InterestRequest other = r;  // the screen's last calculation, not the posting's
        other.rate = 9;
        // Puts rows at 9 % into the work tables, so that rows left over from the calculation at
        // 12.5 % cannot pass for those of the posting.
        calculate(other);
        ASSERT_EQ(postRun(r).outcome, Outcome::Done) << "taxes " << taxes;
        EXPECT_EQ(seen(), calculated) << "taxes " << taxes;
        // The first read may be the one that fills the client-days in; the second has to find them
        // unchanged.
        EXPECT_EQ(seen(), calculated) << "taxes " << taxes << ", read again";
    }
}

TEST_F(InterestPostingTest, ASecondPostingOfTheCycleIsRefusedWhileOneRuns) {
    owing("W1", -365000);
    std::unique_ptr<db::Connection> other = database.connect();
    // Stands for the other workstation. The transaction stays open to the end of the test, so the
    // lock taken in it is still held when the posting is tried.
    db::Transaction holding(*other);
    // Set on the connection that posts: SQLite waits up to this many milliseconds for a busy
    // database, so the refusal comes quickly.
    if (test::testEngine() == db::Engine::Sqlite)
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    // The name is made of the user and the cycle and has to match the one the posting asks for. If
    // the lock could not be taken the test stops here, as the refusal below would prove nothing.
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("interest:%1:0001").arg(session.user)));
    const auto refused = postRun(oneDay());
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, "Validate");
    EXPECT_EQ(refused.message.text, "Interest Posting of cycle 0001 is in progress on another workstation!");
}

}  // namespace
