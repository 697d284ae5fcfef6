/*
 * Runs the interest calculation over small ledgers and compares the work row of one client on one
 * day with the expected text. In that text columns are joined by "|" and "~" stands for an empty
 * value, which is not the same as 0. A debit balance is negative and so is its interest: -36500 at
 * 10 % over 365 days is -10 a day, which is why most balances are multiples of 36500. Each further
 * run replaces the rows of the one before, so a test can change the request and calculate again.
 */
#include "InterestFixture.h"

using namespace velto;

namespace {

class InterestDailyTest : public test::InterestFixture {
protected:
    // A client owing (or owed) `balance` since before the cycle.
    void owing(const QString& code, double balance, const QVariant& state = {}, const QVariant& branch = {}) {
        // `client` takes the branch before the state, the other way round from this helper. The
        // movement is dated before 1 July, so the July cycle opens with the balance already
        // standing.
        client(code, branch, state);
        move(code, QDate(2024, 6, 28), balance);
    }
    // The default day, 2 July, has no movement of its own, so its interest comes from the balance
    // carried forward.
    QString interestOn(const QString& code, const QDate& day = QDate(2024, 7, 2)) {
        return detail(code, day, QStringLiteral("INTT"));
    }
};

TEST_F(InterestDailyTest, FlatAndSlabInterestAtTheClientsRatesOverA365DayYear) {
    owing("F1", -36500);  // no settings: the screen's rate
    owing("F2", 36500);
    owing("F3", -36500);
    fixes("F3", 18);
    owing("F4", -36500);
    fixes("F4", 0);
    owing("F5", -36500);
    // An empty rate falls back to the screen's 10 %, while the explicit 0 of F4 is a rate of its
    // own.
    fixes("F5", {});
    owing("S1", -50000);
    fixes("S1", 18, 100000, 12);
    owing("S2", -100000);
    fixes("S2", 18, 100000, 12);
    owing("S3", -150000);
    fixes("S3", 18, 100000, 12);
    owing("S4", -36500);
    fixes("S4", 18, {}, {});
    owing("S5", 36500);
    fixes("S5", 18, 100000, 12);
    // One row for each client, one column for each of the three runs. S3 in the slab shows where
    // rounding happens: 32.877 and 24.658 are added first and give 57.53; rounded one by one they
    // would give 57.54.
    const struct {
        const char* code;
        const char* flat;
        const char* flatOnCredit;
        const char* slab;
    } cases[] = {
        {"F1", "-10", "-10", "~"},             // the screen's 10 %; no settings: no slab interest
        {"F2", "0", "10", "~"},                // a credit balance only when asked, never in the slab
        {"F3", "-18", "-18", "-18"},           // his own 18 % whatever the screen says
        {"F4", "0", "0", "0"},                 // an explicit 0 charges nothing
        {"F5", "-10", "-10", "-10"},           // an empty rate: the screen's
        {"S1", "-24.66", "-24.66", "-16.44"},  // below the slab: the slab's 12 %
        {"S2", "-49.32", "-49.32", "-32.88"},  // exactly the slab: still 12 % (slab - debit is not above 0)
        {"S3", "-73.97", "-73.97", "-57.53"},  // 100,000 at 12 % and 50,000 at 18 %
        {"S4", "-18", "-18", "-18"},           // no slab: the whole debit at his rate
        {"S5", "0", "18", "~"},
    };
    accounts::InterestRequest r = july();
    calculate(r);
    for (const auto& c : cases)
        EXPECT_EQ(interestOn(QString::fromLatin1(c.code)), QString::fromLatin1(c.flat)) << c.code << " flat";
    r.creditBalances = true;
    calculate(r);
    for (const auto& c : cases)
        EXPECT_EQ(interestOn(QString::fromLatin1(c.code)), QString::fromLatin1(c.flatOnCredit))
            << c.code << " flat, credit balances too";
    // Credit balances stay switched on from the run before, so the empty results of F2 and S5 show
    // that the slab leaves a credit balance out even when it is asked for.
    r.slab = true;
    calculate(r);
    for (const auto& c : cases)
        EXPECT_EQ(interestOn(QString::fromLatin1(c.code)), QString::fromLatin1(c.slab)) << c.code << " slab";
}

TEST_F(InterestDailyTest, ClientDaysCoverEveryCalendarDayFromTheFirstBalanceOn) {
    owing("A1", -36500);
    client("A5");
    move("A5", QDate(2024, 7, 5), -36500);
    accounts::InterestRequest r = july();
    r.to = QDate(2024, 7, 7);
    calculate(r);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(accounts::interest::kDetail)).toInt(), 14)
        << "seven days, weekend included, for each client with a balance row in the cycle";
    // 6 July 2024 is a Saturday without a movement: BAL and SECVALUE are empty, the running
    // balance is carried on and the interest is charged on it.
    EXPECT_EQ(detail("A1", QDate(2024, 7, 6), QStringLiteral("BAL, RUNBAL, SECVALUE, INTT")), "~|-36500|~|-10");
    EXPECT_EQ(detail("A5", QDate(2024, 7, 4), QStringLiteral("BAL, RUNBAL, SECVALUE, INTT")), "~|~|~|0")
        << "before the first movement: no balance, flat interest 0";
    EXPECT_EQ(detail("A5", QDate(2024, 7, 5), QStringLiteral("BAL, RUNBAL, SECVALUE, INTT")), "-36500|-36500|0|-10");
    r.slab = true;
    // Without settings the slab gives no interest on any day. With a rate of his own, the empty
    // value on 4 July can come only from the missing balance.
    fixes("A5", 10);
    calculate(r);
    EXPECT_EQ(detail("A5", QDate(2024, 7, 4), QStringLiteral("INTT")), "~") << "the slab leaves it empty";

    r.to = QDate(2024, 6, 30);
    calculate(r);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(accounts::interest::kDetail)).toInt(), 0)
        << "Date To before Date From";
}

TEST_F(InterestDailyTest, EachDayCarriesTheBalanceOfTheClientsLatestMovement) {
    owing("B1", -36500);
    // The running balance goes from -36500 to -18250 on the 3rd and back to -36500 on the 6th,
    // where the two movements of -9125 are one BAL of -18250.
    move("B1", QDate(2024, 7, 3), 18250);
    move("B1", QDate(2024, 7, 6), -9125);
    move("B1", QDate(2024, 7, 6), -9125);
    move("B1", QDate(2024, 8, 5), 36500);  // after Date To
    client("B2");
    move("B2", QDate(2024, 7, 7), -73000);  // first moving on the last day
    accounts::InterestRequest r = july();
    r.to = QDate(2024, 7, 7);
    calculate(r);
    // On Date From BAL shows the balance brought in from June, although nothing moved that day.
    const struct {
        const char* code;
        int day;
        const char* expected;  // BAL|RUNBAL|SECVALUE|INTT
    } cases[] = {
        {"B1", 1, "-36500|-36500|0|-10"},
        {"B1", 2, "~|-36500|~|-10"},
        {"B1", 3, "18250|-18250|0|-5"},
        {"B1", 5, "~|-18250|~|-5"},
        {"B1", 6, "-18250|-36500|0|-10"},
        {"B1", 7, "~|-36500|~|-10"},
        {"B2", 1, "~|~|~|0"},
        {"B2", 6, "~|~|~|0"},
        {"B2", 7, "-73000|-73000|0|-20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            detail(QString::fromLatin1(c.code), QDate(2024, 7, c.day), QStringLiteral("BAL, RUNBAL, SECVALUE, INTT")),
            QString::fromLatin1(c.expected))
            << c.code << " on the " << c.day;
    // Two movements on one day still make one row: two clients of seven days each.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(accounts::interest::kDetail)).toInt(), 14);
}

TEST_F(InterestDailyTest, TheTwentyNinthOfFebruaryIsChargedOverA365DayYear) {
    owing("L1", -36500);
    accounts::InterestRequest r = july();
    r.from = r.to = QDate(2024, 2, 29);
    client("L2");
    // Moved on the day itself, as `owing` dates its movement 28 June, after this cycle. Divided by
    // 366 days the interest would be -9.97.
    move("L2", QDate(2024, 2, 29), -36500);
    calculate(r);
    EXPECT_EQ(interestOn("L2", QDate(2024, 2, 29)), "-10");
}

TEST_F(InterestDailyTest, RateTextAndTaxSwitchReadAsTheScreenAlwaysHas) {
    EXPECT_EQ(accounts::InterestRequest::rateOf(QStringLiteral("12.5%")), 12.5);
    EXPECT_EQ(accounts::InterestRequest::rateOf(QStringLiteral("abc")), 0);
    EXPECT_EQ(accounts::InterestRequest::rateOf(QString()), 0);
    EXPECT_TRUE(accounts::InterestRequest::taxesOf(QStringLiteral("Y")));
    EXPECT_FALSE(accounts::InterestRequest::taxesOf(QStringLiteral("y")));
    EXPECT_FALSE(accounts::InterestRequest::taxesOf(QStringLiteral("N")));
    owing("R1", -36500);
    accounts::InterestRequest r = july();
    // The parsed text goes through a whole run: 36500 at 12.5 % is 12.5 a day.
    r.rate = accounts::InterestRequest::rateOf(QStringLiteral("12.5%"));
    calculate(r);
    EXPECT_EQ(interestOn("R1"), "-12.5");
}

TEST_F(InterestDailyTest, TaxesFromTheRoundedInterestByTheStatesOfClientAndBranch) {
    // The rates hold from April 2024 to March 2025, which covers the July cycle.
    const auto rate = [&](const char* type, double percent) {
        insert(tables::STAXMST, {{"EXCHANGE", "NSE"},
                                 {"TAXTYPE", type},
                                 {"TAXPER", percent},
                                 {"DATEFROM", QDate(2024, 4, 1)},
                                 {"DATETO", QDate(2025, 3, 31)}});
    };
    rate("CGST", 9);
    rate("SGST", 9);
    rate("IGST", 18);
    rate("UTT", 9);
    // A branch's STCODE refers to STATEID, not to CODE, and UT decides between SGST and UTT when
    // client and branch share a state.
    insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
    insert(tables::STATEMST, {{"CODE", "CH"}, {"STATEID", "04"}, {"UT", "Y"}});
    insert(tables::BRANCHMST, {{"CODE", "MUM"}, {"STCODE", "27"}});
    insert(tables::BRANCHMST, {{"CODE", "CHD"}, {"STCODE", "04"}});
    // 50,000 in the slab at 12 %: -16.44 a day, whose 9 % is -1.48.
    const auto slabClient = [&](const char* code, const QVariant& state, const QVariant& branch) {
        owing(QString::fromLatin1(code), -50000, state, branch);
        fixes(QString::fromLatin1(code), 18, 100000, 12);
    };
    slabClient("G1", "27", "MUM");  // one state, no union territory
    slabClient("G2", "04", "CHD");  // one union territory
    slabClient("G3", "27", "CHD");  // two states
    slabClient("G4", {}, {});       // no state of his own, none by default
    // STAX, SBC and KKC come out as 0 because the fixture sets the service tax rates to 0; the GST
    // columns that do not apply stay empty.
    const QString taxes = QStringLiteral("INTT, STAX, SBC, KKC, CGST, SGST, IGST, UTT");
    accounts::InterestRequest r = july();
    r.slab = true;
    r.taxes = true;
    calculate(r);
    EXPECT_EQ(detail("G1", QDate(2024, 7, 2), taxes), "-16.44|0|0|0|-1.48|-1.48|~|~");
    EXPECT_EQ(detail("G2", QDate(2024, 7, 2), taxes), "-16.44|0|0|0|-1.48|~|~|-1.48");
    // Client and branch in different states: IGST alone, 18 % of 16.44 being 2.96.
    EXPECT_EQ(detail("G3", QDate(2024, 7, 2), taxes), "-16.44|0|0|0|~|~|-2.96|~");
    EXPECT_EQ(detail("G4", QDate(2024, 7, 2), taxes), "-16.44|0|0|0|~|~|~|~");
    // With taxes off the service tax columns are empty too, where the run before had 0.
    r.taxes = false;
    calculate(r);
    EXPECT_EQ(detail("G1", QDate(2024, 7, 2), taxes), "-16.44|~|~|~|~|~|~|~") << "\"STAX\" not \"Y\"";
}

}  // namespace
