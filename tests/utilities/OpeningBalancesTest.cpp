/*
 * Checks the Start that rebuilds a year's opening lines in the party ledger from the balances in
 * the account settings. The fixture puts in settings and some earlier ledger lines, and the tests
 * compare the ledger as text with two lists, kBefore and kAfter. A refused Start must leave the
 * first list, a finished one must give the second however often it is repeated, and a killed one
 * must end at either. The last test goes through the window.
 */
#include "UtilityFixture.h"
#include "utilities/OpeningBalances.h"
#include "utilities/screens/CreateUpdateBal.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using utilities::OpeningBalances;

namespace {

// The day before the year start of 1 April 2024, which is the date the opening lines carry.
const QDate kOpening(2024, 3, 31);

// The kill test names this body by the same string, so the two must match. It works on a session
// of its own, not the fixture's, and therefore sets the year start itself. The callback handed to
// start holds the kill point.
const test::ChildBody starting("opening-balances", [] {
    Session s = test::childSession();
    s.vars.finYrFrom = QDate(2024, 4, 1);
    OpeningBalances(s).start([] { test::killPoint(); });
});

class OpeningBalancesTest : public test::UtilityFixture {
protected:
    OpeningBalancesTest() {
        // The sign picks the side: -250.505 becomes a debit of 250.51, rounded to two decimals,
        // and 100 a credit of 100. C2 has no balance and still gets a line of 0 and 0; the row
        // without an account gets none.
        for (auto [party, exchange, balance] :
             {std::tuple{"C1", "NSE", QVariant(-250.505)}, std::tuple{"C1", "BSE", QVariant(100.0)},
              std::tuple{"C2", "NSE", QVariant()}, std::tuple{"", "NSE", QVariant(9.0)}})
            insert("CUPARTYMST_FIXES", {{"PARTY_CD", QString::fromLatin1(party)},
                                        {"EXCHANGE", QString::fromLatin1(exchange)},
                                        {"OPBAL", balance}});
        // This year's opening of C1 in capitals, which Start replaces; lines
        // it must keep: another type's, another year's, another company's
        // account's in books kept in common.
        for (auto [party, day, narration, type] :
             {std::tuple{"C1", kOpening, "OP.BALANCE", "O"}, std::tuple{"C1", kOpening, "Op.Balance", "J"},
              std::tuple{"C1", kOpening.addYears(-1), "Op.Balance", "O"},
              std::tuple{"OTHERCO", kOpening, "Op.Balance", "O"}})
            insert("PARTYTRN", {{"PARTY_CD", QString::fromLatin1(party)},
                                {"EXCHANGE", "NSE"},
                                {"WDATE", day},
                                {"NARR", QString::fromLatin1(narration)},
                                {"TRN_TYPE", QString::fromLatin1(type)},
                                {"DEBIT", 1},
                                {"CREDIT", 0}});
    }

    // The ledger: account, exchange, day, narration, type, debit, credit.
    QStringList ledger() {
        // Sorted, so that the order of writing does not matter. VALUE_DATE comes last and tells
        // the lines apart: ~ on those of the fixture, which set none, and a day on those Start
        // wrote.
        QStringList shown = rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, WDATE, NARR, TRN_TYPE, DEBIT, CREDIT, "
                                                "VALUE_DATE FROM %1 ORDER BY PARTY_CD, EXCHANGE, WDATE, TRN_TYPE")
                                     .arg(table("PARTYTRN")));
        for (QString& row : shown)
            row.replace(QStringLiteral(" 00:00:00"), QString());
        return shown;
    }

    const QStringList kBefore{"C1|NSE|2023-03-31|Op.Balance|O|1|0|~", "C1|NSE|2024-03-31|Op.Balance|J|1|0|~",
                              "C1|NSE|2024-03-31|OP.BALANCE|O|1|0|~", "OTHERCO|NSE|2024-03-31|Op.Balance|O|1|0|~"};
    // Of the four lines before, one is replaced and three are kept; with three new ones that makes
    // six.
    const QStringList kAfter{"C1|BSE|2024-03-31|Op.Balance|O|0|100|2024-03-31",
                             "C1|NSE|2023-03-31|Op.Balance|O|1|0|~",
                             "C1|NSE|2024-03-31|Op.Balance|J|1|0|~",
                             "C1|NSE|2024-03-31|Op.Balance|O|250.51|0|2024-03-31",
                             "C2|NSE|2024-03-31|Op.Balance|O|0|0|2024-03-31",
                             "OTHERCO|NSE|2024-03-31|Op.Balance|O|1|0|~"};
};

TEST_F(OpeningBalancesTest, StartReplacesThisYearsOpeningsOfTheCompanysAccountsAlone) {
    ASSERT_EQ(ledger(), kBefore);
    // The second run meets the lines of the first and must replace them, not add to them.
    for (int run = 0; run < 2; ++run) {
        const auto result = OpeningBalances(session).start();
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(result.message.text, QStringLiteral("Balance Updated Successfully!"));
        EXPECT_EQ(ledger(), kAfter) << "run " << run;
    }
    // VALUE_DATE picks out the three lines Start wrote. Three distinct numbers mean that no two
    // share one and none lacks one, as COUNT passes over nulls.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE VALUE_DATE IS NOT NULL")
                        .arg(table("PARTYTRN")))
                  .toInt(),
              3);
    EXPECT_EQ(activityRows(QStringLiteral("Create/Update Balance")), 2);
}

// Older data holds some accounts' settings of an exchange twice: each still
// opens once, with the opening a single row gives, Start after Start.
TEST_F(OpeningBalancesTest, TwinSettingsRowsOpenOnce) {
    // Has to come before the inserts, which repeat an account and exchange the fixture has already
    // put in.
    withoutSettingsKey();  // as older versions left the company
    insert("CUPARTYMST_FIXES", {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"OPBAL", -250.505}});
    insert("CUPARTYMST_FIXES", {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}, {"OPBAL", QVariant()}});
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(OpeningBalances(session).start().outcome, Outcome::Done);
        // Two rows of -250.505 still give one debit of 250.51; a second line, or a sum of 501.01,
        // would not match.
        EXPECT_EQ(ledger(), kAfter) << "run " << run;
    }
}

TEST_F(OpeningBalancesTest, ALockedOpeningDayIsRefused) {
    // The lock is on MCX, which no settings or ledger row put in here uses, and it still stops the
    // whole Start.
    lockUpTo(QStringLiteral("MCX"), kOpening);
    const auto result = OpeningBalances(session).start();
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(ledger(), kBefore);
}

TEST_F(OpeningBalancesTest, AKilledStartWritesAllOrNothing) {
    // The ledger is passed as a function so that it can be read after the kill. A state in
    // between, such as C1's old opening gone and no new one written, is in neither list.
    expectAllOrNothing("opening-balances", [this] { return ledger(); }, {kBefore, kAfter});
}

TEST_F(OpeningBalancesTest, TheWindowStartsAndOffersOneAccountsUpdate) {
    utilities::CreateUpdateBal window(session);
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Balance Updated Successfully!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    // Start has just given C2 a line of 0 and 0; the negative balance turns it into a debit of
    // 12.5.
    window.BalanceUpdate(QStringLiteral("NSE"), QStringLiteral("C2"), -12.5);
    EXPECT_TRUE(ledger().contains(QStringLiteral("C2|NSE|2024-03-31|Op.Balance|O|12.5|0|2024-03-31")));
    // The count stays at six, so the line of C2 was replaced and not joined by another.
    EXPECT_EQ(ledger().size(), kAfter.size());
}

}  // namespace
