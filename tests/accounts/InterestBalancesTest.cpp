/*
 * Checks the daily and running balances on which interest is worked out, for one small book under
 * different filters. A test seeds the book, adjusts the request for July, calculates, and compares
 * the complete list of balance rows, so a row too many fails as surely as a missing one. Debits
 * are negative and a running balance adds up the client's rows so far. The last test adds a second
 * database owner, whose client codes can be left out.
 */
#include "InterestFixture.h"

#include <functional>

using namespace velto;

namespace {

struct BalanceCase {
    const char* name;
    // Changes the July request for this case; whatever it leaves alone keeps the fixture's
    // defaults.
    std::function<void(accounts::InterestRequest&)> ask;
    QStringList expected;  // PARTY_CODE|BDATE|BALANCE|RUNBAL
};

class InterestBalancesTest : public test::InterestFixture {
protected:
    // A001 (no branch) owes 500 before the cycle and 100 on its first day,
    // 100 more on 5 July when his daily-margin account SM-A001 takes 40,
    // and a margin line of 30 on 10 July; A002 nets to nothing on 8 July
    // beside an unreleased voucher of 20, a cancelled one and a released
    // one; A003 of branch B1 is paid 70 on 12 July.
    void seedBook() {
        client("A001");
        client("A002");
        client("A003", QStringLiteral("B1"));
        client("SM-A001", {}, {}, QStringLiteral("SM-MARGIN OF A001"));
        // This settings row is what ties SM-A001 to A001; the movement of 40 is posted under the
        // margin account's own code.
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", "A001"}, {"EXCHANGE", "NSE"}, {"DAILYMARGINACCOUNTCODE", "SM-A001"}});
        move("A001", QDate(2024, 6, 30), -500);
        move("A001", QDate(2024, 7, 1), -100);
        move("A001", QDate(2024, 7, 5), -100);
        move("SM-A001", QDate(2024, 7, 5), 40);
        move("A001", QDate(2024, 7, 10), -30, QStringLiteral("CDSMAR"));
        move("A002", QDate(2024, 7, 8), -50);
        move("A002", QDate(2024, 7, 8), 50);
        // A voucher counts as unreleased by its number UnPosted, as long as its status is not
        // Cancel. The amounts 999 and 777 belong to the two that must stay out, and would stand
        // out in a balance if they were counted.
        const auto voucher = [&](const char* number, const QVariant& status, double debit) {
            insert(tables::VOUFILE, {{"VOUTYPE", "JV"},
                                     {"VOUDATE", QDate(2024, 7, 8)},
                                     {"VOUNO", number},
                                     {"EXCHANGE", "NSE"},
                                     {"CLIENTCODE", "A002"},
                                     {"DEBIT", debit},
                                     {"CREDIT", 0},
                                     {"STATUS", status}});
        };
        voucher("UnPosted", {}, 20);
        voucher("UnPosted", QStringLiteral("Cancel"), 999);
        voucher("JVA0000001", {}, 777);
        move("A003", QDate(2024, 7, 12), 70);
    }
};

TEST_F(InterestBalancesTest, EachClientsDailyAndRunningBalanceFollowsTheMovementsAndFiltersChosen) {
    seedBook();
    // The opening row joins -500 of 30 June and -100 of 1 July into -600. The further -100 on 5
    // July brings the running balance to -700, with the 40 and the margin line of -30 left out.
    const QStringList a001{"A001|2024-07-01|-600|-600", "A001|2024-07-05|-100|-700"};
    const QStringList a003{"A003|2024-07-12|70|70"};
    const std::vector<BalanceCase> cases{
        {"the opening row takes every movement up to and on Date From; margin left out", [](auto&) {}, a001 + a003},
        {"the daily-margin account nets with the client's own lines (-100 and +40 give -60), its margin line "
         "counts",
         [](auto& r) { r.excludeMargin = false; },
         {"A001|2024-07-01|-600|-600", "A001|2024-07-05|-60|-660", "A001|2024-07-10|-30|-690",
          "A003|2024-07-12|70|70"}},
        {"a day netting to nothing has no row, its unreleased voucher has; 'Cancel' and released ones none",
         [](auto& r) { r.unreleasedCheques = true; }, a001 + QStringList{"A002|2024-07-08|-20|-20"} + a003},
        {"one end of the range takes no range", [](auto& r) { r.clientFrom = QStringLiteral("A002"); }, a001 + a003},
        {"both ends of the range",
         [](auto& r) {
             r.clientFrom = QStringLiteral("A002");
             r.clientTo = QStringLiteral("A003");
         },
         a003},
        {"branch HO takes the clients without a branch", [](auto& r) { r.branch = QStringLiteral("HO"); }, a001},
        {"another branch only its own clients", [](auto& r) { r.branch = QStringLiteral("B1"); }, a003},
    };
    // The cases run on the same book one after another, so a calculation also has to replace the
    // rows of the one before it.
    for (const BalanceCase& c : cases) {
        accounts::InterestRequest r = july();
        c.ask(r);
        calculate(r);
        EXPECT_EQ(runningBalances(), c.expected) << c.name;
    }
}

// Older data holds A001's settings twice: his daily-margin account counts once.
TEST_F(InterestBalancesTest, TwinSettingsRowsCountTheMarginAccountOnce) {
    seedBook();
    twinSettingsRow(QStringLiteral("A001"), QStringLiteral("NSE"));
    accounts::InterestRequest r = july();
    r.excludeMargin = false;
    calculate(r);
    // Were the account counted once per settings row, 5 July would show -100 + 80 = -20 instead of
    // -60, and the later running balances would be off by 40.
    EXPECT_EQ(runningBalances(), (QStringList{"A001|2024-07-01|-600|-600", "A001|2024-07-05|-60|-660",
                                              "A001|2024-07-10|-30|-690", "A003|2024-07-12|70|70"}));
}

TEST_F(InterestBalancesTest, ExcludingCapitalCodesLeavesOutTheCodesTheCapitalMarketHas) {
    seedBook();
    accounts::InterestRequest r = july();
    r.excludeCapitalCodes = true;
    // With no capital market registered the request is refused with a message that names the
    // option, instead of the filter being passed over.
    EXPECT_EQ(accounts::InterestCalculation(session).refusal(r)->text,
              QStringLiteral("\"Exclude Capital Code \" needs the NSE back office, which is not registered"));
    test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, QStringLiteral("CAPMKT"));
    test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("CAPLINK"), QStringLiteral("CAPMKT"));
    test::insertInto(db(), QStringLiteral("CAPMKT"), QStringLiteral("PARTYMST"), {{"PAR_CODE", "A001"}});
    // The session holds the siblings as they were last read, so the new registration reaches the
    // calculation through this second read.
    session.siblings = SiblingDatabases::read(session);
    calculate(r);
    // A001 is left out because the other owner's PARTYMST has the code. A002 has no row in either
    // case, as its -50 and 50 cancel out on the same day.
    EXPECT_EQ(runningBalances(), QStringList{"A003|2024-07-12|70|70"});
}

}  // namespace
